/*
 * Raises one tower by one level per attempt, and judges completion by the towers as they stand.
 * The choice is held in _curNeedLvUp, which guards, status text and DoBehaviour share, so the
 * tower that was priced is the one that is raised. onCreate has to run first, because the other
 * methods read the values it unpacks.
 */
#include "robots/goals/RobotLvUpBehaviour.h"

#include <algorithm>

#include "battle/characters/RobotController.h"
#include "data/DataManager.h"
#include "robots/debug/RobotAIDebugInfo.h"
#include "towers/BaseTower.h"

namespace game {
namespace {

std::string_view Describe(TowerType type) {
    switch (type) {
        case TowerType::DigTower: return "基础挖矿";
        case TowerType::GeneratorTower: return "发电机";
        case TowerType::Mining1Tower: return "矿机1";
        case TowerType::Mining2Tower: return "矿机2";
        case TowerType::Mining3Tower: return "矿机3";
        case TowerType::ATMTower: return "ATM";
        case TowerType::DoorTower: return "门";
        case TowerType::RepairStationTower: return "维修站";
        case TowerType::RefrigeratorTower: return "冰箱";
        case TowerType::TrapTower: return "陷阱";
        case TowerType::GunTower: return "枪";
        case TowerType::ThornTower: return "倒刺";
        case TowerType::DronesTower: return "无人机";
        case TowerType::RocketGunTower: return "火箭炮";
    }
    return ToString(type);
}

}  // namespace

void RobotLvUpBehaviour::DoBehaviour(RobotState*) {
    const Handle<BaseTower> tower = curNeedLvUp();
    if (!tower) return;
    // Paid before LevelUp, while level + 1 still names the level being bought: a tower at level 3
    // pays the price of level 4.
    robot()->CostResources(DataManager::Instance().GetLevelUpPay(towerType, tower->level + 1));
    tower->LevelUp();
    // Forgetting the tower lets the next attempt choose afresh.
    _curNeedLvUp = nullptr;
}

bool RobotLvUpBehaviour::isComplete() const {
    const auto highEnough = [this](const Handle<BaseTower>& tower) { return tower->level >= towerNeedLv; };
    // Towers that had the level from the start count too. With needLvUpCount 2 and towerNeedLv 4,
    // levels 5, 4 and 3 give two matches, which is enough.
    return std::ranges::count_if(robot()->GetTowers(towerType), highEnough) >= needLvUpCount;
}

void RobotLvUpBehaviour::onCreate(const Parameters& ps) {
    // The order and exact types matter: any_cast does not convert, so another type throws, as does
    // a missing parameter.
    towerType = std::any_cast<TowerType>(ps.at(0));
    needLvUpCount = std::any_cast<int>(ps.at(1));
    towerNeedLv = std::any_cast<int>(ps.at(2));
    lvPriority = std::any_cast<bool>(ps.at(3));
}

void RobotLvUpBehaviour::GetStatus(RobotAIDebugInfo& info) {
    info.AddInfo("升级行为 => ");
    info.AddInfo(fmt::format("建筑类型:{}({})", ToString(towerType), Describe(towerType)));
    info.AddInfo(fmt::format("需要升级的数量: {}", needLvUpCount));
    info.AddInfo(fmt::format("升级到达级别:{}", towerNeedLv));
    info.AddInfo(fmt::format("等级优先: {}", lvPriority ? "True" : "False"));
    // Showing the status may itself choose the tower, and that choice then binds the next attempt.
    const Handle<BaseTower> tower = curNeedLvUp();
    if (!tower) return;
    const int next = tower->level + 1;
    const Pay pay = DataManager::Instance().GetLevelUpPay(towerType, next);
    info.AddInfo(fmt::format("当前建筑等级:{}", tower->level));
    info.AddInfo(fmt::format("{}级需要金币:{}", next, pay.Coins()));
    info.AddInfo(fmt::format("{}级需要电能: {}", next, pay.Electric()));
}

Handle<BaseTower> RobotLvUpBehaviour::curNeedLvUp() {
    if (!_curNeedLvUp) _curNeedLvUp = GetNeedLvUpTower();
    return _curNeedLvUp;
}

Handle<BaseTower> RobotLvUpBehaviour::GetNeedLvUpTower() const {
    const bool onlyOne = towerType == TowerType::DoorTower || towerType == TowerType::DigTower;
    const auto candidates = onlyOne ? robot()->GetTowers(towerType) : robot()->GetTowers(towerType, towerNeedLv);
    if (candidates.empty()) return nullptr;
    // Going for the highest finishes one tower before starting another: of levels 1, 3 and 2 it
    // takes the 3.
    if (onlyOne || lvPriority) return std::ranges::max(candidates, {}, [](const auto& tower) { return tower->level; });
    return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

}  // namespace game
