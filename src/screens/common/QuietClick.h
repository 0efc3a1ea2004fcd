#pragma once

#include "core/ui/ClickListener.h"

namespace game {

// Binds a button the way the match's screens do: guarded against a double tap, and without the click sound.
inline void OnQuietClick(SceneObject& button, Handler<SceneObject&> action) {
    ClickListener::Get(button, true, ClickListener::UsualInterval, false).onClick = std::move(action);
}

}  // namespace game
