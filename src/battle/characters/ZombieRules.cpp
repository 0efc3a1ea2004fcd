#include "battle/characters/ZombieRules.h"

#include "towers/BaseTower.h"
#include "towers/TowerManager.h"

namespace game::ZombieRules {
namespace {

constexpr float TopSpeed = 3.5f;
constexpr int TopSpeedPoints = 10;
constexpr float TrampleDistance = 0.5f;

}  // namespace

float WalkingSpeed(int speed) {
    return speed * TopSpeed / TopSpeedPoints;
}

Color HarmColor(TowerType source) {
    switch (source) {
        case TowerType::DronesTower: return Color::Hex(0xfadd3f);
        case TowerType::RocketGunTower: return Color::Hex(0xfa893f);
        default: return colors::White;
    }
}

void Trample(Handle<SceneObject> room, Vec2 position) {
    TowerManager& registry = TowerManager::Instance();
    for (TowerManager::Towers towers = registry.GetTowers(room); !towers.empty(); towers.pop_back()) {
        const Handle<BaseTower> tower = towers.back();
        if (!tower || tower->towerType == TowerType::DigTower || tower->towerType == TowerType::DoorTower) continue;
        if (Distance(position, tower->Position()) < TrampleDistance) registry.DestroyTower(room, tower);
    }
}

}  // namespace game::ZombieRules
