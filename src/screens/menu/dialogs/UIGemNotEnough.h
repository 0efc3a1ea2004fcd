#pragma once

#include "core/ui/UIPanelBase.h"

namespace game {

// Says that the gems do not cover a talent, and offers the way to the store.
class UIGemNotEnough : public UIPanelBase {
public:
    static void Show();
    static void Hide();
    float SetData();
    static void GotoStore();

    Handle<SceneObject> uiClose, uiBg, uiBtn;
};

}  // namespace game
