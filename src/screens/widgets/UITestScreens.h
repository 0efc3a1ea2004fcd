#pragma once

#include "core/ui/UIManager.h"
#include "core/ui/UIPanelBase.h"

namespace game {

// An empty screen for trying out the screen framework.
template <class Screen>
class UITestScreen : public UIPanelBase {
public:
    static void Show() {
        UIManager::Instance()->ShowView<Screen>([](Screen& screen) { return screen.SetData(); }, true);
    }
    float SetData() { return 0; }
};

class UITest1 : public UITestScreen<UITest1> {};
class UITest2 : public UITestScreen<UITest2> {};

}  // namespace game
