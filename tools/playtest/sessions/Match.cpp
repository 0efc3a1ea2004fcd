#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "battle/boss/ZombieConTroller.h"
#include "battle/characters/KelmAIPath.h"
#include "battle/characters/RobotController.h"
#include "battle/match/Brennock.h"
#include "battle/waves/CorpseTideManager.h"
#include "battle/waves/ZombieSoldierController.h"
#include "core/startup/GameManager.h"
#include "data/profile/MapInfoManager.h"
#include "playtest/players/Players.h"
#include "playtest/sessions/Sessions.h"
#include "screens/guide/GuideManager.h"
#include "towers/BaseTower.h"
#include "towers/TowerManager.h"

namespace playtest {
namespace {

constexpr int FramesBetweenShots = 600;
constexpr int TowersOfAnEmptyRoom = 2;

// A character that wants to walk but stays within StuckDistance of one spot for StuckSeconds is stuck.
constexpr float StuckDistance = 0.1f;
constexpr double StuckSeconds = 3;
// Soldiers this near the spot before their door are beating it, or queueing for it: a crowd of six reaches this far
// along the wall beside the door.
constexpr float DoorQueueDistance = 1.8f;

// It has somewhere to go and is let go there. A follower held by a trap, a door's touch or an attack has no speed
// or is switched off.
bool WantsToWalk(const PathFollower& follower) {
    return follower.IsActiveAndEnabled() && follower.canMove && follower.maxSpeed > 0 &&
           follower.destination.has_value() && !follower.ReachedEnd();
}

// Counts each time a walker stands still against its will, from the moment it stops until it moves or gives up.
class StuckWatch {
public:
    void Look(const std::string& who, const PathFollower& follower, bool wantsToWalk, double now) {
        const Vec2 at = follower.Position();
        if (!wantsToWalk) {
            watched.erase(who);
            return;
        }
        auto [it, fresh] = watched.try_emplace(who, Still{at, now});
        Still& still = it->second;
        if (fresh || Distance(at, still.at) >= StuckDistance) {
            still = {at, now};
        } else if (!still.counted && now - still.since >= StuckSeconds) {
            still.counted = true;
            ++count;
            const Vec2 to = *follower.destination;
            fmt::print(stderr, "stuck: {} at {:.2f}, {:.2f} on its way to {:.2f}, {:.2f} since {:.1f} s\n", who, at.x,
                       at.y, to.x, to.y, still.since);
        }
    }

    int count = 0;

private:
    struct Still {
        Vec2 at;
        double since;
        bool counted = false;
    };
    std::map<std::string, Still> watched;
};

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
        LookForStuck(match);
    }

    void LookForStuck(const Brennock& match) {
        for (const auto& robot : match.GetRobots()) {
            const bool walking = !robot->m_isDeath && !robot->m_startDigging && WantsToWalk(*robot->m_aiPath);
            stuck.Look(robot->m_name, *robot->m_aiPath, walking, seconds);
        }
        const ZombieConTroller& boss = *match.zombie;
        stuck.Look("boss", *boss.aIPath, !boss.IsDeath && WantsToWalk(*boss.aIPath), seconds);
        for (const auto& soldier : CorpseTideManager::Instance().GetSoldiers()) {
            if (!soldier->Object().IsActive()) continue;
            const Handle<BaseTower>& tower = soldier->m_tower;
            const bool atDoor = tower && tower->towerType == TowerType::DoorTower && soldier->m_aiPath->destination &&
                                Distance(soldier->Position(), *soldier->m_aiPath->destination) < DoorQueueDistance;
            const bool walking = !soldier->GetIsDeath() && !atDoor && WantsToWalk(*soldier->m_aiPath);
            stuck.Look(soldier->m_name, *soldier->m_aiPath, walking, seconds);
        }
    }

    double seconds = 0;
    int bossLevel = 0, robotsAlive = 0, towersBuilt = 0, soldiersKilled = 0;
    std::set<int> dying;
    StuckWatch stuck;
};

}  // namespace

void PrepareProfile(Driver& driver, int map) {
    if (!driver.WaitUntil([] { return GameManager::Instance() && GameManager::Instance()->completeLoad; }, 10)) {
        throw StepFailed("the game does not start");
    }
    GuideManager::Instance().GetGuide(GuideDefine::Guide1)->guideState = GuideStateDefine::Finished;
    GuideManager::Instance().SaveGuide(GuideDefine::Guide1);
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
        const int stuckBefore = tally->stuck.count;
        tally->Look();
        if (!shots.empty() && frame % FramesBetweenShots == 0)
            driver.Shot(shots / fmt::format("{:03}.png", frame / 60));
        if (!shots.empty() && tally->stuck.count > stuckBefore)
            driver.Shot(shots / fmt::format("stuck-{:03}.png", frame / 60));
        ++frame;
    };
    PlayMatch(driver, player);
    if (!shots.empty()) driver.Shot(shots / "result.png");

    return {{"result", MapInfoManager::Instance().GetPassedMapCount() >= map ? "win" : "loss"},
            {"seconds", std::lround(tally->seconds)},
            {"boss_level", tally->bossLevel},
            {"soldiers_killed", tally->soldiersKilled},
            {"robots_alive", tally->robotsAlive},
            {"towers_built", tally->towersBuilt},
            {"stuck_characters", tally->stuck.count}};
}

}  // namespace playtest
