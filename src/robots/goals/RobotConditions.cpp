/*
 * Guards that read a robot's purse, towers and door to decide whether a goal may act now. Those
 * for build, level-up and repair goals cast the goal by reference to its kind, so a guard hung on
 * the wrong kind can throw std::bad_cast. Both level-up guards price the same tower, because the
 * goal remembers its choice.
 */
#include "robots/goals/RobotConditions.h"

#include "battle/characters/RobotController.h"
#include "data/DataManager.h"
#include "robots/goals/RobotBuildBehaviour.h"
#include "robots/goals/RobotLvUpBehaviour.h"
#include "robots/goals/RobotRepairDoorBehaviour.h"
#include "towers/DoorTower.h"

namespace game {
namespace {

constexpr float RepairBelow = 0.5f;

// The price of the chosen tower's next level; nothing when the goal has no tower to raise.
std::optional<Pay> NextLevelPay(RobotBehaviour& behaviour) {
    // Asking makes the goal choose a tower if it has none, so a guard can settle which tower
    // DoBehaviour will raise.
    const Handle<BaseTower> tower = dynamic_cast<RobotLvUpBehaviour&>(behaviour).curNeedLvUp();
    if (!tower) return std::nullopt;
    return DataManager::Instance().GetLevelUpPay(tower->towerType, tower->level + 1);
}

}  // namespace

bool RobotBuildCondition::FitCondition(RobotBehaviour& behaviour) {
    const Pay pay = DataManager::Instance().GetDefaultPay(dynamic_cast<RobotBuildBehaviour&>(behaviour).buildingType);
    return !pay.empty() && behaviour.robot()->isResourceEnough(pay);
}

bool RobotLvUpResCondition::FitCondition(RobotBehaviour& behaviour) {
    const auto pay = NextLevelPay(behaviour);
    return pay && behaviour.robot()->isResourceEnough(*pay);
}

bool RobotLvUpBuildingCondition::FitCondition(RobotBehaviour& behaviour) {
    const auto pay = NextLevelPay(behaviour);
    // A tower without levels is quoted its build price for any level, but has no row for a next one either.
    const bool hasLevels =
        !DataManager::Instance().GetPropsById(dynamic_cast<RobotLvUpBehaviour&>(behaviour).towerType);
    if (!pay || pay->empty() || !hasLevels) return false;
    const auto owns = [&](TowerType type, int level) {
        // A required level of 0 or below is met without owning such a tower.
        return level <= 0 || behaviour.robot()->ContainTower(type, level);
    };
    return owns(TowerType::DoorTower, pay->DoorLevel()) && owns(TowerType::GeneratorTower, pay->GeneratorLevel());
}

bool RobotRepairDoorCondition::FitCondition(RobotBehaviour& behaviour) {
    if (!behaviour.robot()) return false;
    // The door is kept once found, and looked up again if the handle goes empty.
    if (!doorTower) doorTower = behaviour.robot()->GetDoor();
    if (!doorTower || dynamic_cast<RobotRepairDoorBehaviour&>(behaviour).IsCooling()) return false;
    // Strictly below half: of 200 blood, 99 allows a repair and 100 does not.
    return doorTower->blood < RepairBelow * static_cast<float>(doorTower->GetMaxBlood());
}

bool RobotCoinCondition::FitCondition(RobotBehaviour& behaviour) {
    return behaviour.robot()->Coins() >= need_coin;
}

}  // namespace game
