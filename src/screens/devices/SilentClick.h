#pragma once

#include "core/ui/ClickListener.h"

namespace game {

// The device panels' buttons make no click: what they set off has a sound of its own.
inline void OnSilentClick(Handle<SceneObject> button, Handler<SceneObject&> action) {
    ClickListener::Get(button, true, ClickListener::UsualInterval, false).onClick = std::move(action);
}

}  // namespace game
