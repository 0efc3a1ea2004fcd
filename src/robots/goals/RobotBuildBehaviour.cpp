#include "robots/goals/RobotBuildBehaviour.h"

#include <algorithm>

#include "battle/characters/RobotController.h"
#include "data/DataManager.h"
#include "robots/debug/RobotAIDebugInfo.h"
#include "towers/DoorTower.h"

namespace game {
namespace {

// Seconds of play after which a tower that has not come never will, as when its template cannot be had. One comes
// a frame or two after the request.
constexpr float ArrivalPatience = 3;

}  // namespace

std::string RobotBuildBehaviour::behaviourID() const {
    return fmt::format("Build_{}", ToString(buildingType));
}

void RobotBuildBehaviour::DoBehaviour(RobotState*) {
    const Handle<RobotController> builder = robot();
    if (isComplete() || builder->GetMiscData(InBuilding, false)) return;
    const std::vector<Vec2>& cells = builder->GetCanBuilds();
    const Handle<DoorTower> door = builder->GetDoor();
    if (!door || cells.empty()) return;

    buildPosition = std::ranges::min(cells, {}, [&](Vec2 cell) {
        const Vec2 offset = cell - door->Position();
        return glm::dot(offset, offset);
    });
    // Before the request, as a pooled tower arrives inside it.
    builder->SetMiscData(InBuilding, true);
    const int request = awaited = ++requests;
    // The robot owns the order: a tower that arrives after its death is destroyed unpaid.
    const auto arrive = [this, request, keptAlive = shared_from_this()](Handle<SceneObject> tower) {
        onCreateBuilding(*tower, request);
    };
    builder->CreateBuilding(buildingType, {builder, arrive});
    if (awaited != request) return;

    // A tower that never comes must not stop the robot's building for good: the order lapses unpaid, and the goals
    // go on.
    const auto lapse = [builder, request, self = std::static_pointer_cast<RobotBuildBehaviour>(shared_from_this())] {
        if (self->awaited != request) return;
        self->awaited = 0;
        builder->SetMiscData(InBuilding, false);
        Log::Warning(
            fmt::format("{} stops waiting for a tower of kind {}", builder->GetRobotName(), Code(self->buildingType)));
    };
    CallAfter(ArrivalPatience, {builder, lapse});
}

void RobotBuildBehaviour::onCreateBuilding(SceneObject& building, int request) {
    // Too late: the order has lapsed and the robot may have built elsewhere meanwhile.
    if (request != awaited) return building.Destroy();
    awaited = 0;
    RobotController& builder = *robot();
    builder.SetMiscData(InBuilding, false);
    ++buildCounter;
    building.SetParent(builder.GetRoom());
    building.SetPosition(buildPosition);
    if (buildingType == TowerType::DigTower || buildingType == TowerType::DoorTower) return;

    const Handle<BaseTower> tower = building.Get<BaseTower>();
    builder.CostResources(DataManager::Instance().GetDefaultPay(tower->towerType));
    // Before Init, in which a producing tower looks for its owner.
    builder.BuildTower(tower);
    tower->Init();
}

void RobotBuildBehaviour::onCreate(const Parameters& ps) {
    buildingType = std::any_cast<TowerType>(ps.at(0));
    buildCount = std::any_cast<int>(ps.at(1));
}

void RobotBuildBehaviour::GetStatus(RobotAIDebugInfo& info) {
    info.AddInfo("建造行为 =>");
    info.AddInfo(fmt::format("建造类型:{}", ToString(buildingType)));
    info.AddInfo(fmt::format("需建造数量:{}", buildCount));
    info.AddInfo(fmt::format("当前建造数量:{}", buildCounter));
}

}  // namespace game
