/*
 * Checks the match screen against the running match: countdown and timer, joystick, flying
 * rewards, alarm and repair button. Some cases play through real input, others post game events or
 * set the screen's own counters to reach a moment quickly. The screen listens to shared managers,
 * so one case also checks that a finished match leaves no listener or timer behind.
 */
#include "MatchScreenTest.h"
#include "core/startup/GameManager.h"
#include "core/time/TimeManager.h"
#include "core/utils/Tools.h"
#include "data/DataManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Image.h"
#include "screens/common/UIRewardHelper.h"
#include "screens/match/Avatar.h"

namespace game {
namespace {

using UIGameTest = MatchScreenTest;
using enum GameEventType;

// Reward events name their kind by this text, so it has to be derived from the enum just as the
// screen expects it.
const std::string CoinIcon = EnumHelper::ToExtentionName(UIRewardType::Coin);
const std::string ElectricIcon = EnumHelper::ToExtentionName(UIRewardType::Electricity);

TEST_F(UIGameTest, TheReadyCountdownStartsTheMatchAndTheTimerEndsIt) {
    LoadMatch(1, 7);
    EventLog log{Countdown};
    EXPECT_EQ(TextOf("Ready/Seconds"), "7S");
    EnterRoom();
    // The countdown sound starts when the display reaches 5, which makes it the signal to read the
    // text.
    ASSERT_TRUE(WaitUntil([] { return SoundManager::Instance()->PlayingCount(1001) > 0; }));
    EXPECT_EQ(TextOf("Ready/Seconds"), "5S");
    EXPECT_FALSE(playtest::TapPointOf("UIGame/Repair"));

    WaitForStart();
    Boss().Stop();
    const int duration = DataManager::Instance().GetLevelDuration(1)->Duration;
    EXPECT_EQ(Match().remainTimes, duration);
    EXPECT_EQ(TextOf("Timer/Small"), Tools::TimestampToString(duration));
    EXPECT_EQ(Screen().timeCanvas->alpha, 0);
    EXPECT_TRUE(playtest::TapPointOf("UIGame/Repair"));
    // Just over one second, so exactly one tick has passed and the log holds one post with the
    // duration less 1.
    Wait(1.05f);
    ASSERT_EQ(log.posts.size(), 1u);
    EXPECT_EQ(log.posts[0].args.Int(0), duration - 1);
    EXPECT_FALSE(Screen().timeIconAnimation->IsPlaying());

    // The next tick takes 31 to 30, where the icon starts to move; it was still at rest after the
    // first tick.
    Screen().overLeftTime = 31;
    Wait(1);
    EXPECT_TRUE(Screen().timeIconAnimation->IsPlaying());
    EventLog deaths{ZombieDeath};
    // Skips to the last second. The tick to 0 ends the match, and the boss's death must be posted
    // once.
    Screen().overLeftTime = 1;
    Wait(1);
    EXPECT_EQ(deaths.posts.size(), 1u);
    EXPECT_EQ(Match().remainTimes, 0);
    EXPECT_TRUE(WaitUntil([] { return !Showing<UIGame>(); }));
}

TEST_F(UIGameTest, TheJoystickWalksTheMinerUntilItHasARoom) {
    LoadMatch();
    const float x = User().Position().x;
    driver->Drag({540, 500}, {700, 500}, 0.4f);
    EXPECT_GT(User().Position().x, x + 0.2f);
    // Letting go of the stick has to bring the miner to a halt.
    EXPECT_EQ(User().moveX, 0);
    EnterRoom();
    EXPECT_FALSE(playtest::TapPointOf("UIGame/Joystick"));
}

TEST_F(UIGameTest, ARewardIsCreditedWhenItLandsOrWhenTheNextOneStarts) {
    LoadMatch();
    // Rewards must land even while the game is frozen, so the whole case runs at scale 0.
    Time::SetScale(0);
    const int coins = Purse().Coins();
    Post(ShowUIReward, {CoinIcon, 50});
    Post(ShowUIReward, {ElectricIcon, 7});
    Wait(1);
    EXPECT_EQ(Purse().Coins(), coins);
    // The first coin reward is still flying after a second. Starting another of the same kind
    // credits its 50 at once, and the 30 follow on landing, 80 in all. The electricity posted in
    // between did not settle the coins, so each of these kinds is handled apart.
    Post(ShowUIReward, {CoinIcon, 30});
    EXPECT_EQ(Purse().Coins(), coins + 50);
    Wait(2);
    EXPECT_EQ(TextOf("UIGame/Coins"), std::to_string(coins + 80));
    EXPECT_EQ(TextOf("UIGame/Electric"), "7");
    EXPECT_TRUE(playtest::FindAll("UIGame/UIReward_Coin").empty());
}

TEST_F(UIGameTest, NothingOfOneMatchReachesTheNext) {
    const auto registrations = [] {
        return std::tuple{EventManager::Instance().ListenerCount(), TimeManager::Instance().TimeEventCount(),
                          GameManager::Instance()->UpdateEventCount()};
    };
    StartQuietMatch();
    EndMatch();
    // The baseline is taken after a complete match, so that registrations made once and kept do
    // not count as leftovers.
    const auto between = registrations();
    const int coins = Purse().Coins();

    StartQuietMatch();
    // Leaves a repair, an alarm, a dead robot and a flying reward unfinished, and the match ends
    // in the middle of them.
    driver->Tap("UIGame/Repair");
    Post(ZombieAttack, {UserRoom()->name, 1, 0});
    Post(ZombieKillRobot, {Match().m_robots[0]->room});
    Post(ShowUIReward, {CoinIcon, 50});
    EndMatch();
    Wait(2);
    EXPECT_EQ(registrations(), between);
    // The reward that never landed is dropped, not credited late.
    EXPECT_EQ(Purse().Coins(), coins);

    StartQuietMatch();
    EXPECT_EQ(Screen().m_breathImage->color.a, 0);
    EXPECT_FALSE(Screen().m_players[1]->m_isDeath);
    EXPECT_TRUE(playtest::TapPointOf("UIGame/Repair"));
}

TEST_F(UIGameTest, TheAlarmFollowsTheAttacksOnTheUsersRoom) {
    StartQuietMatch();
    const std::string own = UserRoom()->name, other = Match().m_robots[0]->room;
    // Gives the events three steps to take effect, and checks on each call that the heartbeat and
    // the red image agree.
    const auto alarm = [&] {
        Step(3);
        EXPECT_EQ(HeartBeats(), Screen().m_breathImage->color.a > 0);
        return HeartBeats();
    };
    const auto sos = [](int index) { return Screen().m_players[index]->m_attackCanvasGroup->alpha > 0; };

    Post(ZombieAttack, {other, 1, 0});
    EXPECT_FALSE(alarm());
    EXPECT_TRUE(sos(1));
    Post(ZombieAttack, {own, 1, 1});
    // A repeated attack must not start a second heartbeat.
    Post(ZombieAttack, {own, 1, 1});
    EXPECT_TRUE(alarm());
    EXPECT_EQ(SoundManager::Instance()->PlayingCount(1010), 1);

    // With the boss in the room, the alarm outlasts the end of the soldiers' attack, though the
    // player's own sign goes out. Once the boss is elsewhere, the same event is enough to end it.
    Boss().SetRoom(UserRoom());
    Post(ZombieSoliderStopAttack, {own, 0, 1});
    EXPECT_TRUE(alarm());
    EXPECT_FALSE(sos(0));
    Post(ZombieBossStopAttack, {own, 0, 0});
    EXPECT_FALSE(alarm());

    Boss().SetRoom(RoomNamed(other));
    Post(ZombieAttack, {own, 1, 1});
    Post(ZombieSoliderStopAttack, {own, 0, 1});
    EXPECT_FALSE(alarm());
}

TEST_F(UIGameTest, ARepairIsFivePulsesAndThenACooldown) {
    StartQuietMatch();
    EventLog log{FixDoor};
    // Read before the tap, as both the pulses and the cooldown are measured from it.
    const double tapped = Time::Now();
    driver->Tap("UIGame/Repair");
    EXPECT_TRUE(Screen().isRepairing);
    Wait(6);
    EXPECT_FALSE(Screen().isRepairing);
    ASSERT_EQ(log.posts.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(log.posts[i].seconds - tapped, i + 1, 0.15);
        EXPECT_EQ(log.posts[i].args.Text(0), UserRoom()->name);
        EXPECT_EQ(log.posts[i].args.Int(1), 10);
    }

    // The door must survive the rest of the minute, since the button is waited for in the same
    // match.
    DoorOf(UserRoom())->IsInvincible = true;
    // About 6 of 60 seconds have passed, so 1 - 6/60 = 0.9 of the cooldown is left.
    EXPECT_NEAR(Screen().cdImage->fillAmount, 0.9f, 0.01f);
    ASSERT_TRUE(WaitUntil([] { return Screen().repairCanvasGroup->blocksPointer; }, 60));
    EXPECT_NEAR(Time::Now() - tapped, 60, 0.2);
}

}  // namespace
}  // namespace game
