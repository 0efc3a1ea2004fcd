/*
 * Offers a drawn prize and decides whether it is handed over at once or after a video. Show passes
 * the prize to SetData, which stores it and wires the buttons. Accept goes straight to OpenCrate
 * for a first reward and otherwise starts the ad, whose result arrives in OnVideoClosed. OpenCrate
 * hands the same prize to AirDropReward and closes this panel.
 */
#include "screens/match/airdrop/AirDropDesPanel.h"

#include "battle/match/Brennock.h"
#include "engine/ui/widgets/Image.h"
#include "screens/common/QuietClick.h"
#include "screens/match/airdrop/AirDropReward.h"
#include "sdk/ads/AdRewardVideo.h"

namespace game {
namespace {

constexpr const char* AdScene = AdConstant::AdScene::AirDropRewards;

}  // namespace

void AirDropDesPanel::Show(bool isFirstReward, AirDropRewardType rewardType, int rewardNum) {
    Open<AirDropDesPanel>(true, [=](AirDropDesPanel& panel) { panel.SetData(isFirstReward, rewardType, rewardNum); });
}

void AirDropDesPanel::Hide() {
    ClickListener::RemoveListener(*closeBtn);
    ClickListener::RemoveListener(gainBtn->Object());
    UIManager::Instance()->HideView<AirDropDesPanel>();
}

void AirDropDesPanel::SetData(bool isFirstReward, AirDropRewardType type, int amount) {
    IsFirstReward = isFirstReward;
    rewardType = type;
    rewardNum = amount;
    OnQuietClick(*closeBtn, {this, &AirDropDesPanel::Hide});
    adImage->Object().SetActive(!IsFirstReward);
    // Grey only if a video is needed and none is available; a first reward never depends on ads.
    gainBtn->SetGrey(!IsFirstReward && !AdRewardVideo::Instance().IsAdAvailable());
    if (!IsFirstReward) AdRewardVideo::Instance().LogRewardBtnShow(AdScene);
    OnQuietClick(gainBtn->Object(), {this, &AirDropDesPanel::Accept});
}

void AirDropDesPanel::Accept() {
    if (IsFirstReward) return OpenCrate();
    AdRewardVideo::Instance().ClickAdBtn(AdScene, {&*Brennock::Instance(), &Brennock::PauseGame},
                                         {this, &AirDropDesPanel::OnVideoClosed});
}

void AirDropDesPanel::OnVideoClosed(bool rewarded) {
    // The panel may have been closed by the time the video ends, and then the prize is dropped.
    // The match is restarted in either case.
    if (rewarded && isShowing) OpenCrate();
    Brennock::Instance()->RestartGame();
}

void AirDropDesPanel::OpenCrate() {
    AirDropReward::Show(IsFirstReward, rewardType, rewardNum);
    Hide();
}

}  // namespace game
