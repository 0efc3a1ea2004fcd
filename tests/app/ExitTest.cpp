// exit() may come from anywhere while the game runs: a library's own handler calls it, for one. The services and
// their threads are then still alive, and the statics go in the reverse order of their making; nothing of the
// engine may reach into one that has gone. Under the sanitizer such a use fails the case with a report.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game_support/GameTest.h"

namespace game {
namespace {

using ExitTest = GameTest;

TEST_F(ExitTest, AtTheMenuOrInAMatchEndsTheProcessWithNothingUsedAfterItIsFreed) {
    // The child starts afresh, so that it runs the threads that the game runs.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::pair<const char*, const char*> places[] = {
        {"menu", "until UIMain"},
        {"match", "until UIMain\ntap UIMain/Start\nuntil UIGameMatching\ntap UIGameMatching/Start\nuntil UIGame"},
    };
    for (const auto& [place, script] : places) {
        SCOPED_TRACE(place);
        EXPECT_EXIT(
            {
                Play(script);
                std::exit(3);
            },
            testing::ExitedWithCode(3), "");
    }
}

}  // namespace
}  // namespace game
