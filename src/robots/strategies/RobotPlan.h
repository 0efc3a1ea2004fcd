#pragma once

#include <vector>

#include "data/TowerType.h"

// The words that strategies are written in. A plan is plain data; PlannedRobotAI turns it into goals.
namespace game::plan {

// How many towers a goal is about. It becomes a number when the goal's stage is entered.
struct Count {
    constexpr Count(int exactly) : least(exactly), most(exactly) {}
    constexpr Count(int from, int to, bool allOwned = false) : least(from), most(to), all(allOwned) {}

    int least;
    int most;
    bool all = false;
};

// A random count; both ends can be drawn.
constexpr Count Between(int least, int most) {
    return {least, most};
}
// As many as the robot has of the kind.
inline constexpr Count All{0, 0, true};

struct Goal {
    enum class Kind { Build, Raise, RepairDoor };

    Kind kind;
    TowerType type;
    Count count;
    int level = 0;
    bool highestFirst = false;
};

constexpr Goal Build(TowerType type, Count count = 1) {
    return {Goal::Kind::Build, type, count};
}
// Raises towers picked at random until `count` of them have the level.
constexpr Goal Raise(TowerType type, int level, Count count = 1) {
    return {Goal::Kind::Raise, type, count, level};
}
// As Raise, always picking the highest tower that is still below the level.
constexpr Goal RaiseBest(TowerType type, int level, Count count = 1) {
    return {Goal::Kind::Raise, type, count, level, true};
}
inline constexpr Goal RepairDoor{Goal::Kind::RepairDoor, TowerType::DoorTower, 1};

// Goals met one after the other.
using Sequence = std::vector<Goal>;
// Sequences that advance side by side.
using Goals = std::vector<Sequence>;

struct RobotPlan {
    std::vector<Goals> stages;
    Goals allState;
};

}  // namespace game::plan
