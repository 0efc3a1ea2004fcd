/*
 * Holds the joystick down and steers the miner along the path to a chosen digging place until the
 * player has a room. The condition passed to WaitUntil does the steering: each check picks a
 * target if needed, tests whether the miner is stuck, and moves the pointer. ChooseSeam supplies
 * the target and Heading turns the path into a stick direction.
 */
#include "playtest/players/Walking.h"

#include "battle/characters/PlayerController.h"
#include "battle/characters/RobotController.h"
#include "battle/map/MapManager.h"
#include "battle/match/Brennock.h"
#include "engine/navigation/PathGraph.h"
#include "playtest/Sight.h"
#include "towers/DiggingTower.h"
#include "towers/TowerManager.h"

namespace playtest {
namespace {

constexpr float StickTilt = 120;
// Path corners nearer than this count as passed; otherwise the miner would keep steering at the
// spot it stands on.
constexpr float CornerReached = 0.15f;
constexpr float LongestWalk = 28;
// A miner that has moved less than this in a stride is caught on a corner, and tries the neighbouring direction.
constexpr float Stride = 0.3f;
constexpr float LeastProgress = 0.05f;

Handle<DiggingTower> ChooseSeam(const std::string& roomName) {
    if (!roomName.empty()) return TowerManager::Instance().GetTower<DiggingTower>(roomName);
    const Brennock& match = *Brennock::Instance();
    const auto reluctance = [&](const Handle<DiggingTower>& seam) {
        const bool wanted = std::ranges::any_of(
            match.GetRobots(), [&](const auto& robot) { return robot && robot->m_tuple.second == seam; });
        // Tuples compare from left to right and false sorts before true, so a free seam 9 away
        // beats one 2 away that a robot is heading for. Distance decides only between seams equal
        // in both flags.
        return std::tuple(seam->GameStart, wanted, Distance(seam->Position(), match.player->Position()));
    };
    return std::ranges::min(TowerManager::Instance().GetAllDig(), {}, reluctance);
}

// The miner walks in eight directions only, so the stick is held in one of those: the nearest, or else the next
// nearest on the same side.
Vec2 Heading(Vec2 from, Vec2 to, bool otherWay) {
    for (const Vec2 corner : MapManager::Instance()->path->GetInChildren<PathGraph>()->FindPath(from, to)) {
        if (Distance(from, corner) <= CornerReached) continue;
        // At 80 degrees, eighths is 1.78 and nearest is 2, so the stick points to 90. With
        // otherWay it takes 1 instead, which is 45, the neighbour on the other side of the true
        // angle.
        const float eighths = AngleOf(corner - from) / 45;
        const float nearest = std::round(eighths);
        return Rotated({1, 0}, (otherWay ? nearest + (eighths > nearest ? 1 : -1) : nearest) * 45);
    }
    // No corner is out of reach, so it heads straight for the target without rounding to an
    // eighth.
    return Normalized(to - from);
}

}  // namespace

void WalkIntoRoom(Driver& driver, const std::string& roomName) {
    const Brennock& match = *Brennock::Instance();
    driver.Until("UIGame");
    const std::optional<Vec2> grip = TapPointOf("UIGame/Joystick");
    if (!grip) throw StepFailed("the joystick cannot be reached");

    driver.Press(*grip);
    driver.Step();
    Handle<DiggingTower> seam;
    Vec2 strideStart = match.player->Position();
    double strideEnd = Time::Now(TimeMode::Unscaled) + Stride;
    bool otherWay = false;
    const bool arrived = driver.WaitUntil(
        [&] {
            // A player that has disappeared also ends the walk, and counts as arrived.
            if (!match.player || match.GetPlayerRoom()) return true;
            // A seam that has started digging is given up and the choice made again. With a room
            // name, the choice is that room's seam each time.
            if (!seam || seam->GameStart) seam = ChooseSeam(roomName);
            const Vec2 at = match.player->Position();
            if (Time::Now(TimeMode::Unscaled) > strideEnd) {
                // Turns aside after a stride without progress, and back to the nearest direction
                // after the next one, whether or not that one helped.
                otherWay = Distance(at, strideStart) < LeastProgress && !otherWay;
                strideStart = at;
                strideEnd = Time::Now(TimeMode::Unscaled) + Stride;
            }
            driver.Move(*grip + Heading(at, seam->Position(), otherWay) * StickTilt);
            return false;
        },
        LongestWalk);
    // Lets go before the failure is thrown, so the pointer is not left pressed on the joystick.
    driver.Release(driver.PointerPosition());
    driver.Step(2);
    if (!arrived) {
        const Vec2 stuckAt = match.player->Position();
        throw StepFailed(fmt::format("the miner got no further than {:.2f}, {:.2f}", stuckAt.x, stuckAt.y));
    }
}

}  // namespace playtest
