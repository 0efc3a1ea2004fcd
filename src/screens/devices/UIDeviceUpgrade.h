#pragma once

#include <string>

#include "screens/devices/UIDeviceBase.h"

namespace engine {
class Text;
}

namespace game {

class BaseTower;

// The panel of a tower that stands: its next level at a price and, below that, either the same for a video (door and
// digging tower, once a match each) or its removal.
class UIDeviceUpgrade : public UIDeviceBase {
public:
    static constexpr const char* Path = "Assets/Asset/GameComn/Prefab/UIDeviceUpgrade.prefab";

    static void Show(Handle<BaseTower> tower, Callback<> onComplete);
    void Hide() override;

    BuildFunction uiDevicesItem;
    Handle<Text> uiTitle;

private:
    void OnLateUpdate() override;
    void SetData(Handle<BaseTower> tower, Callback<> onComplete);
    void RenderUI();
    void ItemTop(int nextLevel);
    void ItemBottom(int nextLevel);
    Handle<UpgradeDevicesItem> AddRow(const std::string& name);
    void DestroyRows();
    Callback<> WhileTowerStands(void (UIDeviceUpgrade::*action)());
    void LogAdShow();
    void ShowVideoAd();
    void OnAdCompleted(bool rewarded);
    void DoLevelUp();
    void OnClickRemove();

    Handle<UpgradeDevicesItem> _uiDeviceItemTop;
    Handle<UpgradeDevicesItem> _uiDeviceItemBottom;
    Handle<BaseTower> _targetTower;
    std::string _adSceneName;
    bool _reachLevelLimit = false;
};

}  // namespace game
