/*
 * Holds the rules that bosses and soldiers share: which enemy ids to load rigs for, how table
 * speeds become world speeds, and what a zombie crushes. Ids come from the LevelEnemy rows and are
 * split at FirstSoldierId; trampling goes through the TowerManager, which both lists and destroys
 * the towers.
 */
#include "battle/characters/ZombieRules.h"

#include <set>

#include "data/queries/Lookup.h"
#include "data/tables/Tables.h"
#include "towers/BaseTower.h"
#include "towers/TowerManager.h"

namespace game::ZombieRules {
namespace {

constexpr float TopSpeed = 3.5f;
constexpr int TopSpeedPoints = 10;
constexpr float TrampleDistance = 0.5f;

std::vector<Ask::Fill> EnemyIds(bool bosses) {
    std::set<int> ids;
    for (const LevelEnemy::Row* row : RowsOf<LevelEnemy>()) {
        // An id of 199 counts as a boss and 200 as a soldier; the set drops the repeats of an
        // enemy that several rows name.
        if ((row->EnemyId < FirstSoldierId) == bosses) ids.insert(row->EnemyId);
    }
    return FillsOf(ids);
}

}  // namespace

std::vector<Ask::Fill> BossIds() {
    return EnemyIds(true);
}

std::vector<Ask::Fill> SoldierIds() {
    return EnemyIds(false);
}

float WalkingSpeed(int speed) {
    // TopSpeed is a float, so nothing is cut off: a speed of 4 gives 4 * 3.5 / 10 = 1.4.
    return speed * TopSpeed / TopSpeedPoints;
}

Color HarmColor(TowerType source) {
    switch (source) {
        case TowerType::DronesTower: return Color::Hex(0xfadd3f);
        case TowerType::RocketGunTower: return Color::Hex(0xfa893f);
        default: return colors::White;
    }
}

void Trample(Handle<SceneObject> room, Vec2 position, std::vector<Handle<BaseTower>>& checkList) {
    TowerManager& registry = TowerManager::Instance();
    checkList = registry.GetTowers(room);
    // Runs from the back, so that an erase shifts only entries already visited.
    for (std::size_t i = checkList.size(); i-- > 0;) {
        const Handle<BaseTower> tower = checkList[i];
        if (!tower || tower->towerType == TowerType::DigTower || tower->towerType == TowerType::DoorTower) continue;
        if (Distance(position, tower->Position()) >= TrampleDistance) continue;
        registry.DestroyTower(room, tower);
        checkList.erase(checkList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace game::ZombieRules
