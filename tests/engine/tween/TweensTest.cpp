/*
 * Starts tweens on scene objects, advances time by counted frames of a sixtieth of a second, and
 * compares values and completion calls with what the elapsed time should give. Completions are
 * counted or written as letters into a string, which also shows their order.
 */
#include "engine/tween/Tweens.h"

#include "engine/base/Service.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using TweensTest = EngineTest;

// The values follow from the curves' formulas: InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625, and
// OutBack passes 1 before it settles. An unknown name gives an empty result.
TEST(EasingTest, NamedCurvesHaveTheirShapes) {
    const struct {
        const char* name;
        float time, done;
    } cases[]{
        {"Linear", 0.3f, 0.3f},         {"Step", 0.9f, 0},          {"InQuad", 0.5f, 0.25f},   {"OutQuad", 0.5f, 0.75f},
        {"InOutCubic", 0.25f, 0.0625f}, {"OutSine", 1 / 3.f, 0.5f}, {"OutBack", 0.5f, 1.088f}, {"OutElastic", 1, 1},
        {"InOutBounce", 0.5f, 0.5f}};
    for (const auto& c : cases) EXPECT_NEAR(Ease(EasingNamed(c.name).value(), c.time), c.done, 1e-3) << c.name;
    EXPECT_FALSE(EasingNamed("Wobble"));
}

TEST_F(TweensTest, ReadsItsStartAfterItsDelayAndCompletesOnceOnItsEnd) {
    SceneObject& box = Scene::Create("Box");
    int completions = 0;
    Tweens::LocalMoveX(box, 10, 1).Delayed(0.5f).OnComplete({box, [&] { ++completions; }});
    Step(20);
    // Still within the delay of 30 frames, so the tween has to start from this 2, not from the 0
    // it was created at.
    box.SetLocalPosition({2, 7});
    Step(40);
    // After 60 frames half of the move is done, and the default easing is at 0.75 there: 2 + 8 *
    // 0.75 = 8.
    EXPECT_NEAR(box.Position().x, 2 + 8 * 0.75f, 1e-3);
    // This is frame 89; the end is due on frame 90, where x must be exactly 10 and y still the 7
    // set above.
    Step(29);
    EXPECT_EQ(completions, 0);
    Step();
    EXPECT_EQ(box.Position(), Vec2(10, 7));
    Step(5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::PlayingCount(), 0);
}

TEST_F(TweensTest, OnlyUnscaledTweensPlayDuringAPause) {
    SceneObject &paused = Scene::Create("Paused"), &playing = Scene::Create("Playing");
    Time::SetScale(0);
    Tweens::Scale(paused, 2, 0.1f);
    Tweens::Scale(playing, 2, 0.1f).Unscaled();
    Step(6);
    EXPECT_EQ(paused.LocalScale(), Vec2(1));
    EXPECT_EQ(playing.LocalScale(), Vec2(2));
}

TEST_F(TweensTest, YoyosAndShakesComeBackAndTurnsTakeTheShortWay) {
    SceneObject& box = Scene::Create("Box");
    box.SetLocalRotation(350);
    // An even number of yoyo loops ends where it began, here at a scale of 1.
    Tweens::Scale(box, 0.9f, 0.05f).Loops(4, LoopMode::Yoyo);
    Tweens::ShakePosition(box, {0, 5}, 1);
    Tweens::LocalRotate(box, 10, 1);
    Box visited;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        visited = {glm::min(visited.min, box.Position()), glm::max(visited.max, box.Position())};
    }
    // The shake has no strength in x. In y it may reach 5 each way, so the visited box is at most
    // 10 high.
    EXPECT_EQ(visited.Size().x, 0);
    EXPECT_GT(visited.Size().y, 0);
    EXPECT_LE(visited.Size().y, 10);
    EXPECT_NEAR(box.Position().y, 0, 1e-4);
    EXPECT_EQ(box.LocalScale(), Vec2(1));
    // From 350 to 10 the short way is 20 degrees forward, and the angle is kept as 370 instead of
    // being wrapped.
    EXPECT_NEAR(box.LocalRotation(), 370, 1e-3);
}

TEST_F(TweensTest, KillingStopsAndCompletingJumpsToTheEndForThatTargetOnly) {
    SceneObject &killed = Scene::Create("Killed"), &completed = Scene::Create("Completed"),
                &other = Scene::Create("Other");
    std::string ended;
    for (SceneObject* box : {&killed, &completed, &other}) {
        Tweens::Move(box, {4, 0}, 1).OnComplete({box, [&ended, box] { ended += box->name; }});
    }
    Tweens::Kill(killed);
    // Runs the completion at once, which is why this name comes before the other's. The killed one
    // never reports.
    Tweens::Complete(completed);
    EXPECT_EQ(completed.Position().x, 4);
    Wait(2);
    EXPECT_EQ(killed.Position().x, 0);
    EXPECT_EQ(ended, "CompletedOther");
}

TEST_F(TweensTest, SequenceKeepsItsOrderEvenWithinOneFrameAndDiesWhole) {
    SceneObject& box = Scene::Create("Box");
    std::string calls;
    const auto call = [&](char letter) { return Callback<>(box, [&calls, letter] { calls += letter; }); };
    // Steps that only wait, or only call.
    const auto wait = [&](float seconds) { return Tweens::Progress(box, seconds, [](float) {}); };
    const auto note = [&](char letter) { return wait(0).OnComplete(call(letter)); };
    // Append starts where the last appended step ends, Join together with it, and Insert at a time
    // of its own. So the moves take 0 to 0.5 and 0.5 to 1.5, the scale 0.5 to 1, and z waits at
    // 1.5.
    const TweenSequence sequence = TweenSequence(box)
                                       .Append(Tweens::LocalMoveX(box, 4, 0.5f).OnComplete(call('b')))
                                       .Append(Tweens::LocalMoveX(box, 0, 1).Eased(Easing::Linear))
                                       .Join(Tweens::Scale(box, 3, 0.5f))
                                       .Append(note('z'))
                                       .Insert(0.5f, note('c'))
                                       .Insert(0.1f, note('a'));
    Step(60);
    // b ends and c starts at 0.5, in the same frame, and must still be heard in that order; a was
    // added last but is due first.
    EXPECT_EQ(calls, "abc");
    // One second is halfway through the linear way back from 4 to 0.
    EXPECT_NEAR(box.Position().x, 2, 1e-3);
    EXPECT_EQ(box.LocalScale(), Vec2(3));
    sequence.Kill();
    Wait(1);
    EXPECT_EQ(calls, "abc");
    EXPECT_NEAR(box.Position().x, 2, 1e-3);

    calls.clear();
    // The sequence plays on without being held in a variable. Its own completion comes once, after
    // both loops.
    TweenSequence(box).Append(note('x')).Append(wait(0.1f)).Append(note('y')).Loops(2).OnComplete(call('!'));
    Wait(1);
    EXPECT_EQ(calls, "xyxy!");
}

TEST_F(TweensTest, ObjectMayDestroyItselfInItsOwnCompletion) {
    const Handle<SceneObject> box = Scene::Create("Box");
    Tweens::Scale(box, 2, 0.1f).OnComplete({box, [box] { box->Destroy(); }});
    // Due in the same frame as the scale that destroys the box. The callback belongs to the whole
    // run, so it would still be heard if this tween completed after the box is gone.
    Tweens::Move(box, {1, 1}, 0.1f).OnComplete({WholeRun(), [] { ADD_FAILURE() << "completed for a dead object"; }});
    Wait(0.5f);
    EXPECT_FALSE(box);
    EXPECT_EQ(Tweens::PlayingCount(), 0);
}

}  // namespace
}  // namespace engine
