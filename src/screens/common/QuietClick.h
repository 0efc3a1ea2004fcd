#pragma once

#include "core/ui/ClickListener.h"

namespace game {

// Binds a button the way the match's screens do: guarded against a double tap, and without the click sound.
inline void OnQuietClick(SceneObject& button, Callback<> action) {
    constexpr float RepeatGuard = 0.1f;
    ClickListener::Get(button, true, RepeatGuard, false).onClick = {action.GetOwner(), [action] { action(); }};
}

}  // namespace game
