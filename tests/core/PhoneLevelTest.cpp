/*
 * Holds PhoneManager::LevelOf to a table of hardware lying on its thresholds or one step beside
 * them.
 */
#include <gtest/gtest.h>

#include "core/startup/PhoneManager.h"

namespace game {
namespace {

TEST(PhoneLevel, FollowsTheFirstRuleThatHoldsAtEachBoundary) {
    using enum PhoneLevel;
    struct Case {
        Application::Hardware hardware;
        PhoneLevel level;
    };
    // A single weak value, 1024 MB or 1500 MHz, gives Low however strong the others are. High
    // needs all of 5000, 5000, 3000 and 8: one core or one megahertz less gives Normal_High.
    const Case cases[] = {
        {{1024, 8000, 3500, 8}, Low},        {{8000, 1024, 3500, 8}, Low},         {{8000, 8000, 1500, 8}, Low},
        {{5000, 5000, 3000, 8}, High},       {{5000, 5000, 3000, 7}, Normal_High}, {{5000, 5000, 2999, 8}, Normal_High},
        {{2048, 2048, 2000, 4}, Normal_Low}, {{2049, 2048, 2000, 4}, Normal_High}, {{2048, 2049, 2000, 4}, Normal_High},
        {{1025, 1025, 1501, 1}, Normal_Low},
    };
    for (const auto& [hardware, level] : cases) {
        EXPECT_EQ(PhoneManager::LevelOf(hardware), level)
            << hardware.memoryMegabytes << " MB, " << hardware.graphicsMegabytes << " MB, "
            << hardware.processorMegahertz << " MHz, " << hardware.processorCount << " cores";
    }
}

}  // namespace
}  // namespace game
