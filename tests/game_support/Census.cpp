/*
 * Reads the managers' own counters and walks the scene tree into one map, then compares two such
 * maps by key, with a missing key counting as zero.
 */
#include "game_support/Census.h"

#include "core/events/EventManager.h"
#include "core/startup/GameManager.h"
#include "core/time/TickTimer.h"
#include "core/time/TimeManager.h"
#include "screens/menu/UIMain.h"

namespace game {

Census TakeCensus() {
    Census counts{
        {"listeners", EventManager::Instance().ListenerCount()},
        {"tick callbacks", TimeManager::Instance().TimeEventCount()},
        {"frame callbacks", GameManager::Instance()->UpdateEventCount()},
        {"timers", TickTimer::Instance().TimerCount()},
        {"routines", RunningRoutineCount()},
    };
    const Handle<UIMain> menu = Scene::Root().GetInChildren<UIMain>();
    // The prefix keeps an object named "timers" apart from the entry above, and objects that share
    // a name add up under one key. When no main menu is found, no object is left out on its
    // account.
    Scene::Root().Visit([&](SceneObject& object) {
        if (object.IsActive() && !(menu && object.IsUnder(menu->Object()))) ++counts["object " + object.name];
    });
    return counts;
}

std::map<std::string, std::string> CensusChanges(const Census& before, const Census& after) {
    std::map<std::string, std::string> changes;
    for (const auto& [name, count] : after) {
        const auto old = before.find(name);
        const int was = old == before.end() ? 0 : old->second;
        if (was != count) changes[name] = fmt::format("{} -> {}", was, count);
    }
    // The loop above walks only `after`, so names that are gone need this one: {"object Bullet":
    // 2} against an empty map gives "2 -> 0".
    for (const auto& [name, count] : before) {
        if (!after.contains(name)) changes[name] = fmt::format("{} -> 0", count);
    }
    return changes;
}

}  // namespace game
