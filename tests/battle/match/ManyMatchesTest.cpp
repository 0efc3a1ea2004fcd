#include <gmock/gmock.h>
#include <malloc.h>

#include "game_support/Census.h"
#include "game_support/GameTest.h"
#include "playtest/players/Players.h"
#include "playtest/sessions/Sessions.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's allocator, which takes the C library's place; GCC ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace game {
namespace {

using testing::IsEmpty;

constexpr int Matches = 20;
// The heap may grow by this share from the second match to the last.
constexpr double MostGrowth = 0.05;

// The bytes the program has allocated and not yet freed.
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

class ManyMatches : public GameTest {
protected:
    // One match through the menus, and back to the main menu with every result screen closed.
    void PlayThrough(int map, const std::string& player) {
        playtest::StartMatch(*driver, map);
        playtest::PlayMatch(*driver, player);
        playtest::CollectRewards(*driver);
        // Let finished effects go back to their pools.
        Wait(2);
        ForgetLog();
    }
};

TEST_F(ManyMatches, TwentyMatchesLeaveNoMoreBehindThanTwo) {
    playtest::PrepareProfile(*driver, 2);
    // Won, lost and abandoned matches, each kind of ending again and again. Both maps come in the first two, so
    // that what a map loads once and keeps is there by then.
    const std::pair<int, const char*> rounds[] = {{1, "good"},   {2, "good"}, {1, "idle"},
                                                  {2, "absent"}, {2, "idle"}, {1, "absent"}};
    Census afterTwo;
    int objectsAfterTwo = 0;
    std::size_t heapAfterTwo = 0;
    for (int match = 1; match <= Matches; ++match) {
        const auto& [map, player] = rounds[(match - 1) % std::size(rounds)];
        SCOPED_TRACE(fmt::format("match {} on map {}, {}", match, map, player));
        PlayThrough(map, player);
        if (match == 2) {
            afterTwo = TakeCensus();
            objectsAfterTwo = Scene::ObjectCount();
            heapAfterTwo = HeapInUse();
        }
    }
    EXPECT_THAT(CensusChanges(afterTwo, TakeCensus()), IsEmpty());
    // Pools grow to the busiest match they have served, and no further.
    const int objects = Scene::ObjectCount();
    EXPECT_LE(objects, objectsAfterTwo * (1 + MostGrowth)) << objectsAfterTwo << " -> " << objects;
    const std::size_t heap = HeapInUse();
    EXPECT_LE(heap, heapAfterTwo * (1 + MostGrowth)) << heapAfterTwo << " -> " << heap << " bytes";
    std::cout << fmt::format("after match 2: {} objects, {} bytes; after match {}: {} objects, {} bytes\n",
                             objectsAfterTwo, heapAfterTwo, Matches, objects, heap);
}

}  // namespace
}  // namespace game
