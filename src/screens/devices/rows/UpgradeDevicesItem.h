#pragma once

#include <optional>
#include <string>

#include "screens/devices/DeviceItemUtil.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class GrayBtn;
class UpgradeDevicesItemBtn;

// One offer on a device panel: a tower's level for a price or a video, or its removal. A press on a priced row either
// says why it cannot be had, or takes the price and tells the panel. A row is rendered once.
class UpgradeDevicesItem : public Component {
public:
    // Level 1 is building the tower. Past the map's last level the row offers nothing.
    void RenderDeviceUI(TowerType type, int level, bool isAd);
    void RenderRemoveUI(TowerType type, int level);
    // Of its button.
    Vec2 GetLocation() const { return uiBtn->Position(); }

    // No money changes hands for an action that is empty or whose owner has died.
    Callback<> OnCheckPass;
    Callback<> OnAdClick;
    Callback<> OnRemoveDevice;

    Handle<Image> uiDeviceIcon;
    Handle<Text> uiDeviceName;
    Handle<Text> uiDeviceDesc;
    Handle<Text> uiDeviceCondition;
    Handle<SceneObject> uiBtn;
    Asset<Sprite> removeSprite;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ShowTower(TowerType type, int level, const std::string& description);
    void OfferForVideo();
    void OfferForPrice(TowerType type, int level);
    void AddNormalBtn(const Pay& pay, const std::string& prefix);
    void SetBtnStatus();
    // Empty when the offer can be had.
    std::string Refusal() const;
    void OnBtnClick();
    void OnRemoveClick();

    Handle<UpgradeDevicesItemBtn> _upgradeDevicesItemBtn;
    Handle<Image> _btnImg;
    Handle<GrayBtn> _grayBtn;
    bool _reachCountLimit = false;
    std::optional<DeviceItemUtil::Prerequisite> _otherDeviceLimit;  // only on a priced row
    Pay _pay;
};

}  // namespace game
