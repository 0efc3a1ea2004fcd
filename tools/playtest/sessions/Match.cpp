#include <nlohmann/json.hpp>
#include <set>

#include "battle/boss/ZombieConTroller.h"
#include "battle/match/Brennock.h"
#include "battle/waves/CorpseTideManager.h"
#include "battle/waves/ZombieSoldierController.h"
#include "core/startup/GameManager.h"
#include "data/profile/MapInfoManager.h"
#include "playtest/players/Players.h"
#include "playtest/sessions/Sessions.h"
#include "screens/guide/GuideManager.h"
#include "towers/TowerManager.h"

namespace playtest {
namespace {

constexpr int FramesBetweenShots = 600;
constexpr int TowersOfAnEmptyRoom = 2;

// The match is torn down before its result shows, so its figures are gathered while it runs.
struct Tally {
    void Look() {
        const Brennock& match = *Brennock::Instance();
        if (!match.m_gameStart) return;
        seconds += Time::Delta();
        bossLevel = match.zombie->GetLevel();
        robotsAlive = std::ssize(match.GetRobots());
        const int towers = std::ssize(TowerManager::Instance().GetRoomAllTowers(match.GetPlayerRoom()));
        towersBuilt = std::max(towersBuilt, towers - TowersOfAnEmptyRoom);

        std::set<int> dyingNow;
        for (const auto& soldier : CorpseTideManager::Instance().GetSoldiers()) {
            if (!soldier->GetIsDeath()) continue;
            dyingNow.insert(soldier->Object().InstanceId());
            soldiersKilled += !dying.contains(soldier->Object().InstanceId());
        }
        dying = std::move(dyingNow);
    }

    double seconds = 0;
    int bossLevel = 0, robotsAlive = 0, towersBuilt = 0, soldiersKilled = 0;
    std::set<int> dying;
};

}  // namespace

void PrepareProfile(Driver& driver, int map) {
    if (!driver.WaitUntil([] { return GameManager::Instance() && GameManager::Instance()->completeLoad; }, 10)) {
        throw StepFailed("the game does not start");
    }
    GuideManager::Instance().GetGuide(GuideDefine::Guide1)->guideState = GuideStateDefine::Finished;
    for (int passed = 1; passed < map; ++passed) {
        MapInfoManager::Instance().PassMap(passed);
        MapInfoManager::Instance().UnLockMap(passed + 1);
    }
}

Json PlayOneMatch(Driver& driver, int map, const std::string& player, const std::filesystem::path& shots) {
    PrepareProfile(driver, map);
    StartMatch(driver, map);

    const auto tally = std::make_shared<Tally>();
    driver.afterFrame = [tally, shots, &driver, frame = 0]() mutable {
        tally->Look();
        if (!shots.empty() && frame % FramesBetweenShots == 0)
            driver.Shot(shots / fmt::format("{:03}.png", frame / 60));
        ++frame;
    };
    PlayMatch(driver, player);
    if (!shots.empty()) driver.Shot(shots / "result.png");

    return {{"result", MapInfoManager::Instance().GetPassedMapCount() >= map ? "win" : "loss"},
            {"seconds", std::lround(tally->seconds)},
            {"boss_level", tally->bossLevel},
            {"soldiers_killed", tally->soldiersKilled},
            {"robots_alive", tally->robotsAlive},
            {"towers_built", tally->towersBuilt}};
}

}  // namespace playtest
