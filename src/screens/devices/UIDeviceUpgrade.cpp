/*
 * Drives the panel of one standing tower. SetData stores the tower and RenderUI builds up to two
 * rows, whose callbacks come back here for an upgrade, a video or a removal. An upgrade or a
 * removal ends in Hide, which drops the rows, closes the view and tells the opener. The tower can
 * vanish while the panel is open, so the row callbacks are bound to it and OnLateUpdate closes the
 * panel once it is gone.
 */
#include "screens/devices/UIDeviceUpgrade.h"

#include "battle/match/Brennock.h"
#include "core/sound/SoundManager.h"
#include "data/DataManager.h"
#include "engine/ui/widgets/Text.h"
#include "screens/devices/DeviceItemUtil.h"
#include "screens/devices/rows/UpgradeDevicesItem.h"
#include "sdk/ads/AdConstant.h"
#include "sdk/ads/AdRewardVideo.h"
#include "sdk/ads/AdUtils.h"
#include "towers/TowerManager.h"

namespace game {

namespace {

// Until the panel is out of the way of the effect.
constexpr float LevelUpDelay = 0.2f;

}  // namespace

void UIDeviceUpgrade::Show(Handle<BaseTower> tower, Callback<> onComplete) {
    Open<UIDeviceUpgrade>(true, [=](UIDeviceUpgrade& panel) { panel.SetData(tower, onComplete); });
}

void UIDeviceUpgrade::SetData(Handle<BaseTower> tower, Callback<> onComplete) {
    _targetTower = tower;
    Bind(std::move(onComplete));
    // Without a tower no rows are built, and OnLateUpdate then closes the panel.
    if (tower) RenderUI();
}

// The zombies go on while the panel is open, and may destroy its tower.
void UIDeviceUpgrade::OnLateUpdate() {
    if (isShowing && !_targetTower) Hide();
}

void UIDeviceUpgrade::RenderUI() {
    DestroyRows();
    uiTitle->SetText(DataManager::Instance().GetName(_targetTower->towerType, 1));
    _reachLevelLimit = DeviceItemUtil::ReachLevelLimit(_targetTower->towerType, _targetTower->level);
    // At the highest level this is still level + 1: for a tower at its limit of 3 the row is given
    // 4, looks back at 3 and shows the maximum notice with the button's image off.
    ItemTop(_targetTower->level + 1);
    ItemBottom(_targetTower->level + 1);
}

void UIDeviceUpgrade::ItemTop(int nextLevel) {
    _uiDeviceItemTop = AddRow("Upgrade");
    _uiDeviceItemTop->RenderDeviceUI(_targetTower->towerType, nextLevel, false);
    _uiDeviceItemTop->OnCheckPass = WhileTowerStands(&UIDeviceUpgrade::DoLevelUp);
}

void UIDeviceUpgrade::ItemBottom(int nextLevel) {
    const TowerType type = _targetTower->towerType;
    // The digging tower and the door get no removal row. They may get the video row instead, if a
    // higher level is left and no video has been used for them.
    if (type != TowerType::DigTower && type != TowerType::DoorTower) {
        _uiDeviceItemBottom = AddRow("Remove");
        _uiDeviceItemBottom->RenderRemoveUI(type, _targetTower->level);
        _uiDeviceItemBottom->OnRemoveDevice = WhileTowerStands(&UIDeviceUpgrade::OnClickRemove);
    } else if (!_reachLevelLimit && !AdUtils::HasShown(type)) {
        _uiDeviceItemBottom = AddRow("Video");
        // Also sets _adSceneName, which ShowVideoAd hands on when the button is pressed.
        LogAdShow();
        _uiDeviceItemBottom->RenderDeviceUI(type, nextLevel, true);
        _uiDeviceItemBottom->OnAdClick = WhileTowerStands(&UIDeviceUpgrade::ShowVideoAd);
    }
}

Handle<UpgradeDevicesItem> UIDeviceUpgrade::AddRow(const std::string& name) {
    return Scene::Build(name, uiDevicesItem, scaleRoot).Get<UpgradeDevicesItem>();
}

void UIDeviceUpgrade::DestroyRows() {
    for (const auto& row : {_uiDeviceItemTop, _uiDeviceItemBottom}) {
        // The call can come from a click on one of these rows. Waiting for the end of the frame
        // keeps the row alive until its handler returns; UpgradeDevicesItem::OnRemoveClick still
        // reads the refund after Hide has run.
        if (row) row->Object().DestroyAtEndOfFrame();
    }
    _uiDeviceItemTop = _uiDeviceItemBottom = nullptr;
}

// A row whose action has lost its owner neither takes nor pays anything.
Callback<> UIDeviceUpgrade::WhileTowerStands(void (UIDeviceUpgrade::*action)()) {
    return {_targetTower, Callback<>(this, action)};
}

void UIDeviceUpgrade::LogAdShow() {
    const bool isDoor = _targetTower->towerType == TowerType::DoorTower;
    _adSceneName = isDoor ? AdConstant::AdScene::DeviceUpgradeDoor : AdConstant::AdScene::DeviceUpgradeDig;
    AdRewardVideo::Instance().LogRewardBtnShow(_adSceneName);
}

void UIDeviceUpgrade::ShowVideoAd() {
    AdRewardVideo::Instance().ClickAdBtn(_adSceneName, {this, [] { Brennock::Instance()->PauseGame(); }},
                                         {this, &UIDeviceUpgrade::OnAdCompleted});
}

void UIDeviceUpgrade::OnAdCompleted(bool rewarded) {
    // The tower is checked again, as this result does not come through the row's guarded callback.
    if (rewarded && _targetTower) {
        DoLevelUp();
        // Hide, called within DoLevelUp, leaves _targetTower set, so it can still be read here.
        AdUtils::SaveInfo(_targetTower->towerType, true);
    }
    // Outside the condition, so the match also goes on after a video that earned nothing.
    Brennock::Instance()->RestartGame();
}

void UIDeviceUpgrade::DoLevelUp() {
    // Holds its own handle to the tower, since the panel may have been opened for another one
    // before the delay ends.
    const auto levelUp = [tower = _targetTower] {
        tower->LevelUp();
        SoundManager::Instance()->PlayBuildingLevelUpClip();
    };
    // Bound to the tower: if it is destroyed within the 0.2 seconds, nothing is upgraded.
    CallAfter(LevelUpDelay, {_targetTower, levelUp});
    Hide();
}

void UIDeviceUpgrade::OnClickRemove() {
    Log::Info(fmt::format("{}   {}", _targetTower->RoomName(), _targetTower->Name()));
    TowerManager::Instance().DestroyTower(_targetTower->GetRoom(), _targetTower);
    Hide();
}

void UIDeviceUpgrade::Hide() {
    DestroyRows();
    UIManager::Instance()->HideView<UIDeviceUpgrade>();
    m_onComplete();
}

}  // namespace game
