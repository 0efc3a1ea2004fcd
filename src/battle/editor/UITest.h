#pragma once

#include "core/ui/UIPanelBase.h"

namespace engine {
class TextField;
}

namespace game {

// The map editor's save panel: a file name and a button. It closes when the map is saved.
class UITest : public UIPanelBase {
public:
    static void Show();
    float SetData();

    Handle<SceneObject> saveBtn;
    Handle<TextField> input;

private:
    void Save();
};

}  // namespace game
