#pragma once

#include "core/Prelude.h"

namespace game {

// A tab of the main menu. The selected one grows, lights up and shows its name.
class MainMenuItem : public Component {
public:
    void SetSelected(bool selected);

    Handle<SceneObject> uiText;
    Handle<SceneObject> uiImg;
    Handle<SceneObject> uiBg;
};

}  // namespace game
