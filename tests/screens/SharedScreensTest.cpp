/*
 * Checks the pieces of UI that several screens share: the splash, the spine animation controller,
 * toasts, reward flights and the springy button. The first two are tested on the bare engine, with
 * the object under test created by hand; the others run in the started game once its splash has
 * gone, and build what they need under the UI's effect root. Most checks sample a state just
 * before and just after the moment it should change, so the waits are tied to the durations of the
 * effects.
 */
#include "core/events/EventManager.h"
#include "core/ui/UIManager.h"
#include "engine/animation/SkeletonImage.h"
#include "engine/assets/Template.h"
#include "engine/input/Input.h"
#include "engine/ui/kit/UiBuilder.h"
#include "game_support/GameTest.h"
#include "screens/common/UIRewardHelper.h"
#include "screens/common/UIToast.h"
#include "screens/splash/UISplash.h"
#include "screens/widgets/BackGroundMove.h"
#include "screens/widgets/BtnAnim.h"
#include "screens/widgets/GameObjectClick.h"
#include "screens/widgets/UISpineController.h"

namespace game {
namespace {

using SplashTest = EngineTest;

TEST_F(SplashTest, FillsOnlyOnceLoadingIsDoneAndThenHides) {
    UISplash& splash = *Assets::Get<Template>(UISplash::Path)->Instantiate().Get<UISplash>();
    const RawImage& street = *splash.uiBg->Get<RawImage>();
    Step();
    // Four of five is not done, so even 4 s later the bar must not have moved. The delay before
    // filling counts from the {5, 5} event: still 0% after 0.9 s, 99% after 2.9 s, hidden by 3.1
    // s.
    EventManager::Instance().PostEvent(GameEventType::LoadingProgress, {4, 5});
    Wait(4);
    EventManager::Instance().PostEvent(GameEventType::LoadingProgress, {5, 5});
    Wait(0.9f);
    EXPECT_EQ(splash.uiPercent->GetText(), "0%");
    EXPECT_EQ(street.offset.x, 0);

    Wait(2);
    EXPECT_EQ(splash.uiPercent->GetText(), "99%");
    EXPECT_GT(street.offset.x, 0);
    EXPECT_EQ(splash.bossController->skeletonAnimation->AnimationName(), "walk");
    Wait(0.2f);
    EXPECT_FALSE(splash.Object().IsActive());
    // The splash is hidden, not destroyed, so its parts can still be read. By now it must also
    // have reset the street and dropped its event listeners.
    EXPECT_EQ(splash.uiPercent->GetText(), "100%");
    EXPECT_EQ(street.offset.x, 0);
    EXPECT_EQ(EventManager::Instance().ListenerCount(), 0);
}

using SpineControllerTest = EngineTest;

const AnimationAsk MinerWalk{"walk", "rigs/cast/miner_1.json", "the first miner plays while it walks"};

TEST_F(SpineControllerTest, OnlyALoopThatIsAlreadyPlayingIsNotRestarted) {
    SceneObject& figure = Scene::Create("Figure");
    figure.Add<SkeletonImage>("rigs/cast/miner_1.json");
    auto& controller = figure.Add<UISpineController>();
    std::vector<std::string> completed;
    controller.SetComplete({&controller, [&](const std::string& name) { completed.push_back(name); }});
    // Asks for the same animation before each of 180 frames, as a caller that does so on every
    // update would.
    const auto insist = [&](bool loop) {
        for (int frame = 0; frame < 180; ++frame, Step()) controller.PlayAnim(MinerWalk, loop);
    };
    // Without looping, each ask starts the walk again, so it never gets to its end and nothing
    // completes.
    insist(false);
    EXPECT_TRUE(completed.empty());
    controller.StopAnim();
    // The same 180 frames now reach the end of the walk, because a loop already playing is left
    // alone. This also shows that the run above was long enough for a completion to be possible.
    insist(true);
    ASSERT_FALSE(completed.empty());
    EXPECT_EQ(completed[0], "walk");
}

class SharedScreensTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        driver->UntilGone("UISplash");
    }
    static UiBuilder Overlay() { return Builder(*UIManager::Instance()->uiEffectRoot); }
    static bool ToastShows() { return bool(UIManager::Instance()->GetViewInstance<UIToast>()); }
};

TEST_F(SharedScreensTest, AToastGoesInRealTimeOrOnATapAndANewOneRestartsIt) {
    // With the time scale at 0, a toast timed in game time would never go.
    Time::SetScale(0);
    UIToast::Show("First");
    Wait(1);
    UIToast::Show("Second");
    // The second toast is 1.4 s old here and 1.6 s after the next wait. Had the first one's timer
    // been kept, at 2.4 s it would already have run out.
    Wait(1.4f);
    EXPECT_TRUE(ToastShows());
    EXPECT_EQ(playtest::TextOf("UIToast"), "Second");
    Wait(0.2f);
    EXPECT_FALSE(ToastShows());

    UIToast::Show("Third");
    // Half a second is well short of the toast's own time, so it is the tap that closes it.
    Wait(0.5f);
    driver->Tap("UIToast/Plate");
    EXPECT_FALSE(ToastShows());
}

TEST_F(SharedScreensTest, EveryKindOfFlightEndsOnceAndLeavesNoIcon) {
    const std::string gem = EnumHelper::ToExtentionName(UIRewardType::Gem);
    const Handle<Rect> start = Overlay().Child("Start").Size(0), target = Overlay().Child("Target").Size(0).Top(0, 50);
    int ends = 0;
    const Callback<> count{start, [&] { ++ends; }};
    const auto icons = [] { return playtest::FindAll("EffectRoot/UIReward_Gem"); };

    UIRewardHelper::ShowRewardEffects(gem, start, target, 5, count, 2, true);
    UIRewardHelper::ShowRewardEffects(gem, start, target, 5, count, 2, true);
    Wait(2.3f);
    // Two flights of 5 icons are in the air together, and neither has ended yet. Each then calls
    // back once, not once per icon, which makes 2 ends and not 10.
    EXPECT_EQ(icons().size(), 10u);
    EXPECT_EQ(ends, 0);
    Wait(1.4f);
    EXPECT_EQ(ends, 2);

    UIRewardHelper::ShowRewardEffects(gem, start, target, 0.2f, 0.1f, 4, count);
    // Icons start out transparent. at() throws if the flight has created none.
    EXPECT_EQ(icons().at(0)->Get<Image>()->color.a, 0);
    Wait(2);
    // A flight given 0 must still call back, here within two steps. The total is 2 + 1 + 1 = 4.
    UIRewardHelper::ShowRewardEffects(gem, start, target, 0, count);
    Step(2);
    EXPECT_EQ(ends, 4);
    EXPECT_TRUE(icons().empty());
}

TEST_F(SharedScreensTest, AButtonSpringsBackAndCallsTheLastCallbackItWasGiven) {
    const auto button = Overlay().Child("Own").Size(300).With<BtnAnim>().With<GameObjectClick>();
    std::vector<int> calls;
    // This tap comes before any callback is set: it must do no harm and leave no trace in calls.
    driver->Tap("Own");
    button.Get<GameObjectClick>().SetData({WholeRun(), [&] { calls.push_back(0); }});
    // The second SetData replaces the first, although the two take callbacks of different kinds.
    // The press below must therefore record 7 once and no 0.
    button.Get<GameObjectClick>().SetData(7, {WholeRun(), [&](int id) { calls.push_back(id); }});

    Service<Input>().Press(button.Object().Position());
    Wait(0.3f);
    // The scale is compared exactly, so the spring must have settled within the 0.3 s.
    EXPECT_EQ(button.Object().LocalScale().x, 0.8f);
    Service<Input>().Release(button.Object().Position());
    Wait(0.3f);
    EXPECT_EQ(button.Object().LocalScale().x, 1);
    EXPECT_EQ(calls, std::vector{7});
}

}  // namespace
}  // namespace game
