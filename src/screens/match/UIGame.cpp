/*
 * Sets the match screen up, takes it down and drives the two clocks of a match. SetData registers
 * the listeners, resets the display and starts the ready countdown; at zero that runs the start
 * action, offers the repair button and starts the match timer, which ends with the boss's death.
 * Both clocks tick through EverySecond. The same object is used again for the next match, so what
 * SetData adds has to be taken off again, and Listeners gives SetData and Hide the same list to
 * work from.
 */
#include "screens/match/UIGame.h"

#include "battle/boss/ZombieConTroller.h"
#include "battle/characters/PlayerController.h"
#include "battle/match/Brennock.h"
#include "core/sound/SoundManager.h"
#include "core/time/TimeManager.h"
#include "core/ui/UIManager.h"
#include "core/utils/Tools.h"
#include "data/DataManager.h"
#include "data/PlayerDataManager.h"
#include "data/tables/TavoObjectMgr.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Joystick.h"
#include "engine/ui/widgets/Text.h"
#include "screens/common/UIRewardHelper.h"
#include "screens/guide/GuideManager.h"
#include "screens/match/minimap/MiniMap.h"

namespace game {
namespace {

constexpr int BossSetsOutAt = 5;
constexpr int TimerAlarmAt = 30;
constexpr int RewardIcons = 20;

std::string SecondsText(int seconds) {
    return fmt::format("{}S", seconds);
}

}  // namespace

void UIGame::Show(Callback<> action, Robots ais) {
    UIManager::Instance()->ShowView<UIGame>([=](UIGame& screen) { return screen.SetData(action, ais); }, true, Path);
}

float UIGame::SetData(Callback<> action, const Robots& robots) {
    SetUpJoystick();
    for (const auto& [type, listener] : Listeners()) EventManager::Instance().RegisterEvent(type, listener);
    m_balloonBtn->onClick.Add({this, &UIGame::StartGameReward});
    airDropDatas = TavoObjectMgr::GetObject<Airdrop>()->GetRows();
    recoverEffect->SetActive(false);
    miniMap->InitMiniMap(robots);
    StopAnimation();
    // The event handlers are called directly, so that the balances show without waiting for a
    // first update event.
    RefreshCoins({PlayerDataManager::Instance().Coins()});
    RefreshElectric({PlayerDataManager::Instance().Electric()});
    StartReadyCountdown(std::move(action));
    SetUpRepair();
    SetAllAvatar(robots);
    SetZombieClick();

    leftTimePart->SetShown(false);
    // Kept out of Listeners because OnGameOver takes this registration off itself.
    EventManager::Instance().RegisterEvent(GameEventType::GameOver, {this, &UIGame::OnGameOver});
    timeIconAnimation->Object().SetLocalRotation(0);

    GuideManager::Instance().FitGuide(GuideDefine::Guide1);
    return 0;
}

void UIGame::Hide() {
    StopAirDrop();
    StopRepair();
    joystick->Reset();
    joystick->Object().SetActive(false);
    miniMap->StopUpdateMinimap();
    m_balloonBtn->onClick.Remove(this);
    // SetUpJoystick binds the current match's player each time; without this the next match would
    // start with the old binding still in place.
    joystick->onValue.Clear();
    for (const auto& [type, listener] : Listeners()) EventManager::Instance().UnRegisterEvent(type, listener);
    UIManager::Instance()->HideView<UIGame>();
}

std::vector<std::pair<GameEventType, EventDelegate>> UIGame::Listeners() {
    return {
        {GameEventType::CoinUpdate, {this, &UIGame::RefreshCoins}},
        {GameEventType::ElectricUpdate, {this, &UIGame::RefreshElectric}},
        {GameEventType::ZombieAttack, {this, &UIGame::AttackRoom}},
        {GameEventType::ZombieBossStopAttack, {this, &UIGame::StopAttack}},
        {GameEventType::ZombieSoliderStopAttack, {this, &UIGame::StopAttack}},
        {GameEventType::ZombieKillRobot, {this, &UIGame::DestroyRoom}},
        {GameEventType::ZombieRecover, {this, &UIGame::CheckShowRecover}},
        {GameEventType::ShowUIReward, {this, &UIGame::onShowUIReward}},
    };
}

void UIGame::SetUpJoystick() {
    m_characters.clear();
    // The match and its player must exist before the screen is shown, as both are dereferenced
    // here.
    joystick->onValue.Add({&*Brennock::Instance()->player, &PlayerController::MoveControl});
    joystick->Object().SetActive(true);
    moveCanvas->SetShown(true);
}

void UIGame::HideMMTouch() {
    moveCanvas->SetShown(false);
}

void UIGame::RefreshCoins(const EventArgs& args) {
    // An event whose first argument is not an int is ignored, and the old number stays.
    if (args.Is<int>(0)) coinText->SetText(std::to_string(args.Int(0)));
}

void UIGame::RefreshElectric(const EventArgs& args) {
    if (args.Is<int>(0)) electricText->SetText(std::to_string(args.Int(0)));
}

void UIGame::CheckShowRecover(const EventArgs& args) {
    if (args.Is<int>(0)) recoverEffect->SetActive(args.Int(0) > 0);
}

void UIGame::onShowUIReward(const EventArgs& args) {
    if (!args.Holds<std::string, int>()) return;
    const std::string& icon = args.Text(0);
    // The icon's name decides the currency, and case counts: "GoldCoin" would pay coins, while a
    // name without "Coin" pays electricity.
    const bool isCoin = icon.find("Coin") != icon.npos;
    const auto credit = [isCoin, amount = args.Int(1)] {
        isCoin ? PlayerDataManager::Instance().AddCoins(amount) : PlayerDataManager::Instance().AddElectric(amount);
    };
    // The match owns the credit: what lands after its end must not pay into the next one.
    UIRewardHelper::ShowRewardEffects(icon, UIRewardAnchor, isCoin ? coinIcon : electricIcon, RewardIcons,
                                      {Brennock::Instance()->MatchOwner(), credit});
}

// Calls the method on each tick whose distance from the start tick is a multiple of
// TicksPerSecond. With 10 ticks to the second and a start at 42, that means 52, 62 and so on.
// `since` is a pointer to member, so the handler reads the field afresh at each tick and sees the
// start tick, which is known only once the registration has returned.
void UIGame::EverySecond(const char* name, int UIGame::*since, void (UIGame::*method)()) {
    const auto onTick = [=, this](int tick) {
        if ((tick - this->*since) % TimeManager::TicksPerSecond == 0) (this->*method)();
    };
    // Only a positive result is stored; otherwise the field keeps its earlier value.
    if (const int now = TimeManager::Instance().RegistTimeEvent(name, {this, onTick}); now > 0) this->*since = now;
}

void UIGame::StartReadyCountdown(Callback<> action) {
    // Kept in a field because it runs only when the countdown ends, long after this call has
    // returned.
    onFinished = std::move(action);
    leftTime = Brennock::Instance()->ReadyTime;
    timeText->SetText(SecondsText(leftTime));
    timeCanvas->SetShown(true);
    EverySecond(CountDownName, &UIGame::countDownTimes, &UIGame::CountDown);
}

void UIGame::CountDown() {
    // The count drops before the test, so the sound plays once, on the step from 6 to 5. A ready
    // time of 5 or less passes it by.
    if (--leftTime == BossSetsOutAt) {
        Log::Info("SoundManager.Instance : " + SoundManager::Instance()->Name());
        SoundManager::Instance()->PlayBossSetOutClip();
    }
    timeText->SetText(SecondsText(leftTime));
    if (leftTime > 0) return;

    timeCanvas->SetShown(false);
    Log::Info("TimeManager.Instance : TimeManager");
    // The clock is taken off before the action runs, so no further tick can bring leftTime below
    // zero and start the match twice.
    TimeManager::Instance().UnRegistTimeEvent(CountDownName);
    onFinished();
    // Must follow onFinished, because the button is offered only in a match that has started.
    ShowRepair();
    StartMatchTimer();
}

void UIGame::StartMatchTimer() {
    Brennock& match = *Brennock::Instance();
    timeIconAnimation->SetEnabled(false);
    // The match gets a copy of the seconds left, and OverCountdown renews it at each step, so the
    // two must be changed together.
    match.remainTimes = overLeftTime = DataManager::Instance().GetLevelDuration(match.curMapID)->Duration;
    leftTimePart->SetShown(true);
    smallTimePart->SetShown(true);
    bigTimePart->SetShown(false);
    smallTime->SetText(Tools::TimestampToString(overLeftTime));
    EverySecond(LeftTimeName, &UIGame::overTimes, &UIGame::OverCountdown);
}

void UIGame::OverCountdown() {
    Brennock& match = *Brennock::Instance();
    // The decrement sits in the argument, so the event and the lines below it work with the new
    // value: 31 is posted as 30, and that same call sets off the alarm.
    EventManager::Instance().PostEvent(GameEventType::Countdown, {--overLeftTime});
    match.remainTimes = overLeftTime;
    smallTime->SetText(Tools::TimestampToString(overLeftTime));
    if (overLeftTime == TimerAlarmAt) {
        timeIconAnimation->SetEnabled(true);
        timeIconAnimation->Play();
    }
    if (overLeftTime > 0) return;

    leftTimePart->SetShown(false);
    timeIconAnimation->SetEnabled(false);
    TimeManager::Instance().UnRegistTimeEvent(LeftTimeName);
    // Time running out kills the boss, if there still is one.
    if (match.zombie) match.zombie->ZombieDead();
}

// A match can end before its time is up. Without stopping the clock here, it would run on and
// could still call ZombieDead after the end.
void UIGame::OnGameOver() {
    TimeManager::Instance().UnRegistTimeEvent(LeftTimeName);
    EventManager::Instance().UnRegisterEvent(GameEventType::GameOver, {this, &UIGame::OnGameOver});
}

}  // namespace game
