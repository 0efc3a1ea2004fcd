#pragma once

#include "core/ui/UIPanelBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class UIMain;

// Celebrates a new player level. As it closes, the match's gems and the level's reward fly into the menu's counter.
class UILevelUpgrade : public UIPanelBase {
public:
    static constexpr const char* Path = "Assets/Asset/Menu/LevelUpgrade/LevelUpgradePanel.prefab";

    static void Show(int newLevel, int reward, int levelGem, Handle<UIMain> uiMain);
    // `pay` grants the gems; see EarnedGems.
    float SetData(int newLevel, int reward, Callback<> pay, Handle<UIMain> menu);
    void ClosePage();
    void OnHide() override;

    Handle<Button> CloseBtn;
    Handle<Text> LevelNumText, LevelHintText, RewardNumText;
    Handle<SceneObject> glowBg;
    // Degrees a second.
    float glowRotateSpeed = 360;

private:
    void OnUpdate() override;

    Callback<> payGems;
    Handle<UIMain> uiMain;
};

}  // namespace game
