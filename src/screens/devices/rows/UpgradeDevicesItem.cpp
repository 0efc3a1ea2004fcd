/*
 * Shows one row of a device panel and handles its button. The row takes one of three forms: a
 * tower at a price, a tower for a video, or a removal with its refund. Rendering fills in the
 * texts and the button, and sets the matching click handler. _otherDeviceLimit holds a value in
 * the price form alone, and by that SetBtnStatus knows whether a money change concerns the button.
 * A press on a priced row checks the rules anew, takes the payment and then calls OnCheckPass; the
 * panel behind it does the building or upgrading.
 */
#include "screens/devices/rows/UpgradeDevicesItem.h"

#include "core/assets/ImageAssetExtension.h"
#include "core/events/EventManager.h"
#include "data/DataManager.h"
#include "data/PlayerDataManager.h"
#include "engine/assets/Localization.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "screens/common/QuietClick.h"
#include "screens/common/UIToast.h"
#include "screens/devices/rows/GrayBtn.h"
#include "screens/devices/rows/UpgradeDevicesItemBtn.h"
#include "sdk/ads/AdRewardVideo.h"

namespace game {

namespace {

constexpr GameEventType MoneyEvents[] = {GameEventType::CoinUpdate, GameEventType::ElectricUpdate};
// The tables name no picture for the drone.
const engine::PictureAsk DroneIcon{"Assets/Asset/Towers/Drones/icon.png", "the tower panels show of the drones"};

const TermAsk MaxGrade{"Game/reach_max_grade", 0, "a tower's row says at the highest level that the map allows"};
const TermAsk GetByVideo{"Game/get", 0, "a tower's video button shows"};
const TermAsk CanBuild{"Device/Common/can_build", 1, "a tower's row says, with how many are built"};
const TermAsk RemoveGain{"Game/remove_gain_coin", 0, "a tower's row says where removing it pays coins"};
const TermAsk MaxCount{"Game/reach_max_count", 0, "a tower's row says where no more may be built"};
const TermAsk TooFewCoins{"Game/coin_not_enough", 0, "a tower's row says where the user has too few coins"};
const TermAsk TooLittlePower{"Game/elect_not_enough", 0, "a tower's row says where the user has too little power"};

}  // namespace

void UpgradeDevicesItem::OnCreate() {
    _upgradeDevicesItemBtn = uiBtn->Get<UpgradeDevicesItemBtn>();
    _btnImg = uiBtn->Get<Image>();
    _grayBtn = uiBtn->Get<GrayBtn>();
    // The handlers point at this row, so OnDestroy has to remove the same pairs.
    for (const auto event : MoneyEvents) {
        EventManager::Instance().RegisterEvent(event, {this, &UpgradeDevicesItem::SetBtnStatus});
    }
}

void UpgradeDevicesItem::OnDestroy() {
    for (const auto event : MoneyEvents) {
        EventManager::Instance().UnRegisterEvent(event, {this, &UpgradeDevicesItem::SetBtnStatus});
    }
}

void UpgradeDevicesItem::RenderDeviceUI(TowerType type, int level, bool isAd) {
    // Emptied first, so a row that ends up at the maximum or as a video offer ignores money
    // changes.
    _otherDeviceLimit.reset();
    uiDeviceCondition->Object().SetActive(false);
    // The count matters for a new tower, which is level 1; an upgrade adds none.
    if (level == 1) _reachCountLimit = DeviceItemUtil::ReachCountLimit(type);
    // The level passed in is the one on offer, so the tower now stands one below it: an offer of 4
    // asks whether 3 is the highest.
    const bool reachLevelLimit = level > 1 && DeviceItemUtil::ReachLevelLimit(type, level - 1);
    _btnImg->SetEnabled(!reachLevelLimit);
    if (reachLevelLimit) return ShowTower(type, level - 1, Localization::Get(MaxGrade));

    ShowTower(type, level, DataManager::Instance().GetDescribe(type, level));
    isAd ? OfferForVideo() : OfferForPrice(type, level);
}

void UpgradeDevicesItem::ShowTower(TowerType type, int level, const std::string& description) {
    const auto& data = DataManager::Instance();
    ImageAssetExtension::SetSpriteIfAny(uiDeviceIcon, type == TowerType::DronesTower
                                                          ? std::optional<engine::Asked<engine::PictureAsk>>(DroneIcon)
                                                          : data.GetIconPath(type, level));
    uiDeviceName->Object().SetActive(true);
    uiDeviceName->SetText(data.GetName(type, level));
    uiDeviceDesc->SetText(description);
}

void UpgradeDevicesItem::OfferForVideo() {
    _upgradeDevicesItemBtn->AddBtn(DeviceItemType::Ad, Localization::Get(GetByVideo));
    _grayBtn->SetGray(!AdRewardVideo::Instance().IsAdAvailable());
    // Looks OnAdClick up at the press, because the panel assigns it after this rendering.
    OnQuietClick(*uiBtn, {this, [this] { OnAdClick(); }});
}

void UpgradeDevicesItem::OfferForPrice(TowerType type, int level) {
    _pay = DataManager::Instance().GetLevelUpPay(type, level);
    _otherDeviceLimit = DeviceItemUtil::OtherDeviceLimit(_pay);
    uiDeviceCondition->SetText(_otherDeviceLimit->message);
    uiDeviceCondition->Object().SetActive(!_otherDeviceLimit->ok);
    AddNormalBtn(_pay, "");

    const auto [built, maximum] = DeviceItemUtil::CountLimitValue(type);
    // A count is shown for new towers with a real maximum: 2 built of 5 gives "2/5", while a
    // maximum of 99 shows none.
    if (level == 1 && maximum != DeviceItemUtil::NoCountLimit) {
        const std::string count = fmt::format("{}/{}", built, maximum);
        _upgradeDevicesItemBtn->AddCountBtn(Localization::Format(CanBuild, count));
    }
    // Needs _pay and _otherDeviceLimit, which are both set above, and gives the button its first
    // look without waiting for a money change.
    SetBtnStatus();
    OnQuietClick(*uiBtn, {this, &UpgradeDevicesItem::OnBtnClick});
}

void UpgradeDevicesItem::RenderRemoveUI(TowerType type, int level) {
    _otherDeviceLimit.reset();
    uiDeviceIcon->sprite = removeSprite;
    uiDeviceDesc->SetText(Localization::Get(RemoveGain));
    uiDeviceName->Object().SetActive(false);
    uiDeviceCondition->Object().SetActive(false);
    _pay = DataManager::Instance().GetRemoveResources(type, level);
    // A refund of 50 coins reads "+50", while a price of 50 reads "50".
    AddNormalBtn(_pay, "+");
    _upgradeDevicesItemBtn->SetBlueBtn();
    _grayBtn->SetGray(false);
    OnQuietClick(*uiBtn, {this, &UpgradeDevicesItem::OnRemoveClick});
}

void UpgradeDevicesItem::AddNormalBtn(const Pay& pay, const std::string& prefix) {
    const auto add = [&](DeviceItemType kind, int amount) {
        // A currency with an amount of 0 gets no entry on the button.
        if (amount > 0) _upgradeDevicesItemBtn->AddBtn(kind, fmt::format("{}{}", prefix, amount));
    };
    add(DeviceItemType::Coin, pay.Coins());
    add(DeviceItemType::Elect, pay.Electric());
}

void UpgradeDevicesItem::SetBtnStatus() {
    if (!_otherDeviceLimit) return;
    // A grey button still takes the press, and OnBtnClick then tells the user the reason.
    _grayBtn->SetGray(_reachCountLimit || !_otherDeviceLimit->ok || !DeviceItemUtil::CheckResourcesEnough(_pay));
}

// The checks go in order and the first failure is what the user reads: with the maximum built and
// coins short, the message is about the count. It reads _otherDeviceLimit without a test, so it
// may be called in the price form alone, where OfferForPrice has set it.
std::string UpgradeDevicesItem::Refusal() const {
    if (_reachCountLimit) return Localization::Get(MaxCount);
    if (!_otherDeviceLimit->ok) return _otherDeviceLimit->message;
    if (!PlayerDataManager::Instance().CheckCoinEnough(_pay)) return Localization::Get(TooFewCoins);
    if (!PlayerDataManager::Instance().CheckElectEnough(_pay)) return Localization::Get(TooLittlePower);
    return "";
}

void UpgradeDevicesItem::OnBtnClick() {
    // Tested before the payment: a callback whose tower has gone counts as empty, and the user
    // must not pay for it.
    if (!OnCheckPass) return;
    if (const std::string refusal = Refusal(); !refusal.empty()) return UIToast::Show(refusal);
    // Paying can shorten the list of affordable towers, and so destroy this row.
    const Callback<> paid = OnCheckPass;
    // Hands over a copy of the price, as _pay goes with the row if this call destroys it. From
    // here on no member may be touched.
    PlayerDataManager::Instance().DecreasePay(Pay(_pay));
    paid();
}

void UpgradeDevicesItem::OnRemoveClick() {
    if (!OnRemoveDevice) return;
    // Comes before the refund. It hides the panel, but the row lives to the end of the frame, so
    // _pay can still be read below.
    OnRemoveDevice();
    if (_pay.Contains(Pay::CoinId)) PlayerDataManager::Instance().AddCoins(_pay.Coins());
    if (_pay.Contains(Pay::ElectricId)) PlayerDataManager::Instance().AddElectric(_pay.Electric());
}

}  // namespace game
