/*
 * Checks that input arriving in a burst is spread over frames, so that game code which looks once
 * a frame misses nothing. Events are queued between calls to Step, and each Step shows the next
 * state.
 */
#include "engine/input/Input.h"

#include "engine/base/Service.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, ATouchGoesThroughItsPhasesHoweverFastItsEventsCome) {
    Input& input = Service<Input>();
    input.Move({1, 1});
    input.Press({10, 10});
    input.Move({15, 10});
    // Both moves fall into one frame, whose delta runs from the press: (30, 20) - (10, 10) = (20,
    // 10).
    input.Move({30, 20});
    Step();
    EXPECT_EQ(input.FirstTouch()->phase, TouchPhase::Began);
    EXPECT_EQ(input.FirstTouch()->position, Vec2(10, 10));
    Step();
    EXPECT_EQ(input.FirstTouch()->phase, TouchPhase::Moved);
    EXPECT_EQ(input.FirstTouch()->delta, Vec2(20, 10));
    Step();
    EXPECT_EQ(input.FirstTouch()->phase, TouchPhase::Stationary);

    input.Release({30, 20});
    input.Press({50, 50});
    input.Release({50, 50});
    for (const TouchPhase phase : {TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
        Step();
        EXPECT_EQ(input.FirstTouch()->phase, phase);
    }
    // A release with no touch down must not bring one about.
    input.Release({0, 0});
    Step();
    EXPECT_FALSE(input.FirstTouch());
}

TEST_F(InputTest, TypingAndErasingKeepTheirOrderAndLastOneFrame) {
    Input& input = Service<Input>();
    input.Type("地");
    // The key waits a frame behind the text, or a reader could erase before the character is
    // there.
    input.PressKey("Backspace");
    Step();
    EXPECT_EQ(input.TypedText(), "地");
    EXPECT_FALSE(input.KeyPressed("Backspace"));
    Step();
    EXPECT_EQ(input.TypedText(), "");
    EXPECT_TRUE(input.KeyPressed("Backspace"));
    Step();
    EXPECT_FALSE(input.KeyPressed("Backspace"));
    // No release was sent, so the key stays held after its one pressed frame.
    EXPECT_TRUE(input.KeyHeld("Backspace"));
}

}  // namespace
}  // namespace engine
