#include <gmock/gmock.h>
#include <malloc.h>

#include "core/events/EventManager.h"
#include "core/startup/GameManager.h"
#include "core/time/TickTimer.h"
#include "core/time/TimeManager.h"
#include "game_support/GameTest.h"
#include "playtest/players/Players.h"
#include "playtest/sessions/Sessions.h"
#include "screens/menu/UIMain.h"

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
    // Whatever a match could leave alive behind it. The main menu's pages change with the profile (a talent comes
    // within reach and its reminder starts to breathe), so they are left out, and so are tweens, which cannot be
    // told apart by screen: a tween ends with its target, and the targets are counted. Objects waiting in a pool
    // are inactive and counted only in the total.
    static std::map<std::string, int> Census() {
        std::map<std::string, int> counts{
            {"listeners", EventManager::Instance().ListenerCount()},
            {"tick callbacks", TimeManager::Instance().TimeEventCount()},
            {"frame callbacks", GameManager::Instance()->UpdateEventCount()},
            {"timers", TickTimer::Instance().TimerCount()},
            {"routines", RunningRoutineCount()},
        };
        const Handle<UIMain> menu = Scene::Root().GetInChildren<UIMain>();
        Scene::Root().Visit([&](SceneObject& object) {
            if (object.IsActive() && !(menu && object.IsUnder(menu->Object()))) ++counts["object " + object.name];
        });
        return counts;
    }

    // The entries that differ, as "before -> after".
    static std::map<std::string, std::string> Differences(const std::map<std::string, int>& before,
                                                          const std::map<std::string, int>& after) {
        std::map<std::string, std::string> differences;
        for (const auto& [name, count] : after) {
            const auto old = before.find(name);
            const int was = old == before.end() ? 0 : old->second;
            if (was != count) differences[name] = fmt::format("{} -> {}", was, count);
        }
        for (const auto& [name, count] : before) {
            if (!after.contains(name)) differences[name] = fmt::format("{} -> 0", count);
        }
        return differences;
    }

    // One match through the menus, and back to the main menu with every result screen closed.
    void PlayThrough(int map, const std::string& player) {
        playtest::StartMatch(*driver, map);
        playtest::PlayMatch(*driver, player);
        Play("tap UIGameOver/Receive\nuntil UIMain\nwait 6");
        while (driver->TryTap("UILevelUpgrade/Close")) Wait(4);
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
    std::map<std::string, int> afterTwo;
    int objectsAfterTwo = 0;
    std::size_t heapAfterTwo = 0;
    for (int match = 1; match <= Matches; ++match) {
        const auto& [map, player] = rounds[(match - 1) % std::size(rounds)];
        SCOPED_TRACE(fmt::format("match {} on map {}, {}", match, map, player));
        PlayThrough(map, player);
        if (match == 2) {
            afterTwo = Census();
            objectsAfterTwo = Scene::ObjectCount();
            heapAfterTwo = HeapInUse();
        }
    }
    EXPECT_THAT(Differences(afterTwo, Census()), IsEmpty());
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
