#pragma once

#include "core/ui/UIPanelBase.h"

namespace engine {
class Text;
}

namespace game {

// A short message over whatever is on screen. It goes after a moment of real time, or on a tap; a new one replaces it.
class UIToast : public UIPanelBase {
public:
    static constexpr const char* Path = "Assets/Asset/ComnRes/Prefab/UIToast.prefab";

    static void Show(const std::string& tips);
    void Hide();

    Handle<Text> uiTips;
    Handle<SceneObject> uiBg;

private:
    float SetData(const std::string& tips);
    void OnUpdate() override;

    double startTime = 0;
};

}  // namespace game
