/*
 * Checks which timer and sequence callbacks have run after given spans of game time. The timer
 * tests let the engine run the frames through Wait, Step and WaitUntil, while the sequence is
 * advanced by hand with its own deltas. Callbacks are handed over together with the fixture's
 * owner object and report through locals captured by reference.
 */
#include <gmock/gmock.h>

#include "core/time/Sequence.h"
#include "core/time/TickTimer.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class Timers : public EngineTest {
protected:
    Tracked owner;
};

TEST_F(Timers, AScaledTimerWaitsOutAPauseAndARealOneDoesNot) {
    int scaledDone = 0, realDone = 0;
    // The last argument picks the clock: false follows the time scale, true ignores it.
    const auto scaled = TickTimer::ApplyTimer(2.0f, {&owner, [&](TickData&) { ++scaledDone; }}, false);
    const auto real = TickTimer::ApplyTimer(2.0f, {&owner, [&](TickData&) { ++realDone; }}, true);
    Time::SetScale(0);
    Wait(2.5f);
    EXPECT_EQ(scaledDone, 0);
    EXPECT_EQ(realDone, 1);
    Time::SetScale(1);
    // None of the scaled timer's 2 seconds passed at scale 0, so it needs all of them now.
    Wait(2.1f);
    EXPECT_EQ(scaledDone, 1);
    EXPECT_EQ(realDone, 1);
}

TEST_F(Timers, StartsNextFrameStopsWhenDisposedAndMayRestartItself) {
    // A timer started from another's callback has its first step in the next frame.
    int innerTicks = 0, innerTicksWhenStarted = -1;
    std::shared_ptr<TickData> inner;
    const auto outer = TickTimer::ApplyTimer(0.05f, {&owner, [&](TickData&) {
                                                 inner = TickTimer::ApplyTimer(
                                                     1.0f, {&owner, [&](TickData&) { ++innerTicks; }}, nullptr, false);
                                                 // The counter started at -1, so finding 0 later
                                                 // proves both that this line ran and that ApplyTimer
                                                 // made no tick of its own.
                                                 innerTicksWhenStarted = innerTicks;
                                             }});
    ASSERT_TRUE(WaitUntil([&] { return inner != nullptr; }, 1));
    EXPECT_EQ(innerTicksWhenStarted, 0);
    EXPECT_EQ(innerTicks, 0);
    Step();
    EXPECT_EQ(innerTicks, 1);

    // Disposed in its own onTick: no finish follows.
    int ticks = 0, finishes = 0;
    // With two callbacks, the first runs at each step and the second at the finish.
    const auto disposed = TickTimer::ApplyTimer(0.5f, {&owner, [&](TickData& self) {
                                                    ++ticks;
                                                    self.Dispose();
                                                }},
                                                {&owner, [&](TickData&) { ++finishes; }}, false);
    Wait(1);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(finishes, 0);

    // Restarted from its own finish, with a new length.
    std::vector<float> lengths;
    const auto again = TickTimer::ApplyTimer(0.2f, {&owner, [&](TickData& self) {
                                                 lengths.push_back(self.TickTime);
                                                 // Only the first finish restarts the timer; without
                                                 // the test on the size it would go on for ever.
                                                 if (lengths.size() == 1) self.BeginTick(0.5f, nullptr, self.onFinish, false);
                                             }});
    // The first run ends at about 0.2 and the second at about 0.7, so 0.4 falls between them and
    // 0.8 after both.
    Wait(0.4f);
    EXPECT_THAT(lengths, ElementsAre(0.2f));
    Wait(0.4f);
    EXPECT_THAT(lengths, ElementsAre(0.2f, 0.5f));
    Wait(1);
    EXPECT_EQ(lengths.size(), 2u);
    inner->Dispose();
}

TEST_F(Timers, ASequenceFiresWhatIsDueInTheStepThatReachesIt) {
    timeline::Sequence sequence;
    std::vector<std::string> fired;
    sequence.SetCustomData(std::string("data"));
    // Added before the earlier events on purpose: they must come out by time, and those of equal
    // time in the order added.
    sequence.AddEvent(1.0f, {&owner, [&](const std::any& data) { fired.push_back("1.0 " + std::any_cast<std::string>(data)); }});
    sequence.AddEvent(0.5f, {&owner, [&](const std::any&) { fired.push_back("0.5"); }});
    sequence.AddEvent(0.5f, {&owner, [&](const std::any&) { fired.push_back("0.5 again"); }});
    sequence.totalTime = 1.0f;
    sequence.PlaySequence();

    const auto step = [&] {
        fired.clear();
        // Three steps reach 0.4, 0.8 and 1.2, so 0.5 falls due in the second and 1.0, with the
        // end, in the third.
        sequence.Tick(0.4f);
        return fired;
    };
    EXPECT_THAT(step(), ElementsAre());
    EXPECT_THAT(step(), ElementsAre("0.5", "0.5 again"));
    EXPECT_FALSE(sequence.isEnd);
    EXPECT_THAT(step(), ElementsAre("1.0 data"));
    EXPECT_TRUE(sequence.isEnd);
    EXPECT_FALSE(sequence.isPlaying);
    EXPECT_THAT(step(), ElementsAre());

    // Forced to its end, it fires everything at once.
    sequence.PlaySequence();
    // The events come with the next Tick, since step() empties the list just before it.
    sequence.ForceEnd();
    EXPECT_THAT(step(), ElementsAre("0.5", "0.5 again", "1.0 data"));
    // Cleared, it has nothing to fire; without a length it ends in its first step.
    sequence.Clear();
    sequence.totalTime = 0;
    sequence.PlaySequence();
    EXPECT_THAT(step(), ElementsAre());
    EXPECT_TRUE(sequence.isEnd);
}

}  // namespace
}  // namespace game
