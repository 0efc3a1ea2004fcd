/*
 * Checks that timed calls and coroutines keep to frame time and end with whatever holds them. The
 * first test counts calls over a known number of frames. The second puts one nested pair of
 * routines through a table of endings and compares the story that they write.
 */
#include "engine/routines/Routine.h"

#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using RoutineTest = EngineTest;

TEST_F(RoutineTest, ATenthOfASecondIsSixFramesAndStandsStillWhilePaused) {
    int scaled = 0, unscaled = 0, zeroDelays = 0;
    CallEvery(0.1f, {Scene::Root(), [&] { ++scaled; }});
    CallEvery(0.1f, {Scene::Root(), [&] { ++unscaled; }}, TimeMode::Unscaled);
    // At 60 frames a second these are 100 s, so a call every 6 frames comes 1000 times; drift from
    // adding up 0.1f would show here.
    Step(6000);
    EXPECT_EQ(scaled, 1000);

    Time::SetScale(0);
    CallAfter(0, {Scene::Root(), [&] { ++zeroDelays; }});
    Step(60);
    // With the scale at 0, the 60 frames add 60 / 6 = 10 unscaled calls and no scaled one, yet a
    // delay of zero still comes due, once.
    EXPECT_EQ(std::tuple(scaled, unscaled, zeroDelays), std::tuple(1000, 1010, 1));
}

Routine Inner(std::string& story, std::function<void()> midway) {
    story += "inner ";
    co_await NextFrame();
    midway();
}

Routine Outer(std::string& story, std::function<void()> midway, const bool& go) {
    co_await Inner(story, midway);
    story += "back ";
    co_await Until([&] { return go; });
    story += "done";
}

TEST_F(RoutineTest, NestedRoutinesEndWithTheirOwnerTheirHandleOrAnException) {
    Handle<SceneObject> owner;
    RoutineHandle handle;
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] {}, "inner back done"},
        {[&] { owner->Destroy(); }, "inner "},
        {[&] { handle.Stop(); }, "inner "},
        {[] { throw std::runtime_error("oops"); }, "inner "},
    };
    for (const auto& [midway, expected] : cases) {
        std::string story;
        bool go = false;
        owner = Scene::Create("owner");
        handle = StartRoutine(owner, Outer(story, midway, go));
        // StartRoutine itself runs both routines up to the first wait, before any frame has
        // passed.
        EXPECT_EQ(story, "inner ");
        Step(3);
        go = true;
        Step();
        EXPECT_EQ(story, expected);
        EXPECT_FALSE(handle.IsRunning());
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("oops")));
}

}  // namespace
}  // namespace engine
