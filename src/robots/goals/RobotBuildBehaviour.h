#pragma once

#include "data/TowerType.h"
#include "robots/goals/RobotBehaviour.h"

namespace game {

// Builds a number of towers of one kind, each on the free cell nearest the door. A robot has one tower on its way at
// a time, and pays when it arrives; a tower that does not come within a few seconds is no longer waited for.
// Parameters: TowerType, count.
class RobotBuildBehaviour : public RobotBehaviour {
public:
    // The robot's note that a tower is on its way.
    static constexpr const char* InBuilding = "inBuilding";

    std::string behaviourID() const override;
    void DoBehaviour(RobotState* state) override;
    bool isComplete() const override { return buildCounter >= buildCount; }
    void onCreate(const Parameters& ps) override;
    void GetStatus(RobotAIDebugInfo& info) override;

    TowerType buildingType{};
    Vec2 buildPosition{0, 0};
    int buildCounter = 0;
    int buildCount = 0;

private:
    void onCreateBuilding(SceneObject& building, int request);

    int requests = 0;
    // The number of the request whose tower is on its way; 0 when none is.
    int awaited = 0;
};

}  // namespace game
