// The supply balloon that floats across the in-match screen.

#include "core/time/TickTimer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Button.h"
#include "screens/guide/GuideManager.h"
#include "screens/guide/NoviceGuideManager.h"
#include "screens/match/UIGame.h"
#include "screens/match/airdrop/AirDropDesPanel.h"

namespace game {
namespace {

// These index airDropDatas: a match's first balloon draws from row 0, later ones from row 1.
constexpr int FirstRow = 0, LaterRow = 1;
constexpr float GuideDelay = 3.5f;

struct Leg {
    Vec2 to;  // From the middle of the screen.
    float seconds;
};
// Positions count from the middle of the canvas, so this point lies on the canvas's lowest y, 100
// units in from its lowest x.
constexpr Vec2 Exit{100 - CanvasSize.x / 2, -CanvasSize.y / 2};
// The round trip takes 8 + 7 + 7 + 8 = 30 seconds and ends where its first leg ended.
constexpr Leg Route[] = {{Exit, 8}, {{CanvasSize.x / 2, 0}, 7}, {{0, CanvasSize.y / 2}, 7}, {Exit, 8}};

}  // namespace

void UIGame::StartAirDrop() {
    canAirDrop = true;
    ShowAirDropAnim();
    const auto pointAtBalloon = [] { NoviceGuideManager::Instance().ChangeState(NoviceGuideStep::AirDropGuide); };
    airdropTD = TickTimer::ApplyTimer(GuideDelay, {this, pointAtBalloon});
}

void UIGame::ShowAirDropAnim() {
    if (!canAirDrop) return;
    SceneObject& balloon = m_balloonBtn->Object();
    balloon.SetActive(true);
    // A flight still under way is killed first, or two sequences would move the same balloon.
    airDropAnim.Kill();
    airDropAnim = TweenSequence(this);
    for (const Leg& leg : Route)
        airDropAnim.Append(Tweens::LocalMove(balloon, leg.to, leg.seconds).Eased(Easing::Linear));
    airDropAnim.OnComplete({this, &UIGame::AwaitNextBalloon});
}

void UIGame::StartGameReward() {
    // A tap before GuideDelay has run out cancels the hint, which would otherwise point at a
    // balloon already taken.
    if (airdropTD) airdropTD->Dispose();
    // This must come before AwaitNextBalloon, which clears IsFirstAirDrop; both the row and the
    // panel's free offer depend on that flag.
    RandomReward(IsFirstAirDrop ? FirstRow : LaterRow);
    AwaitNextBalloon();
}

void UIGame::RandomReward(int index) {
    const bool guided = GuideManager::Instance().isInThisGuide(GuideDefine::Guide1);
    const AirDropPrize prize = AirDropPrize::Draw(*airDropDatas.at(index), guided);
    NoviceGuideManager::Instance().CompleteSomeoneGuide(NoviceGuideStep::AirDropGuide);
    AirDropDesPanel::Show(IsFirstAirDrop, prize.type, prize.amount);
}

// Runs after a tap and also when a flight ends untapped, so a first balloon that is missed uses up
// the free prize too.
void UIGame::AwaitNextBalloon() {
    IsFirstAirDrop = false;
    ResetBalloonBtn();
    cdCoroutine = StartRoutine(this, WaitForSecond());
}

Routine UIGame::WaitForSecond() {
    co_await Seconds(airDropDatas.at(LaterRow)->DurTime);
    ShowAirDropAnim();
}

void UIGame::ResetBalloonBtn() {
    std::exchange(airDropAnim, {}).Kill();
    m_balloonBtn->GetRect().SetAnchoredPosition({0, 0});
    m_balloonBtn->Object().SetActive(false);
}

void UIGame::StopAirDrop() {
    IsFirstAirDrop = true;
    ResetBalloonBtn();
    canAirDrop = false;
    if (airdropTD) airdropTD->Dispose();
    // Without this, a wait begun before the stop could bring the balloon back if airdrops were
    // started again in the meantime.
    cdCoroutine.Stop();
}

}  // namespace game
