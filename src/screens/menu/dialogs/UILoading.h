#pragma once

#include "core/ui/UIPanelBase.h"

namespace engine {
class Text;
}

namespace game {

// Blocks the screen with a spinner and a tip until it is dismissed.
class UILoading : public UIPanelBase {
public:
    static void Show();
    static void Show(const std::string& tips);
    static void Dismiss();
    float SetData(const std::string& tips);

    Handle<Text> uiLoadingTips;
};

}  // namespace game
