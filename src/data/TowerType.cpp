/*
 * Maps each kind of tower to a string literal, so the returned view stays valid for the whole run.
 */
#include "data/TowerType.h"

namespace game {

std::string_view ToString(TowerType type) {
    // There is no default case, which lets a compiler warn when a new enumerator lacks its name
    // here.
    switch (type) {
        case TowerType::DigTower: return "DigTower";
        case TowerType::GeneratorTower: return "GeneratorTower";
        case TowerType::Mining1Tower: return "Mining1Tower";
        case TowerType::Mining2Tower: return "Mining2Tower";
        case TowerType::Mining3Tower: return "Mining3Tower";
        case TowerType::ATMTower: return "ATMTower";
        case TowerType::DoorTower: return "DoorTower";
        case TowerType::RepairStationTower: return "RepairStationTower";
        case TowerType::RefrigeratorTower: return "RefrigeratorTower";
        case TowerType::TrapTower: return "TrapTower";
        case TowerType::GunTower: return "GunTower";
        case TowerType::ThornTower: return "ThornTower";
        case TowerType::DronesTower: return "DronesTower";
        case TowerType::RocketGunTower: return "RocketGunTower";
    }
    // Reached by a number cast to TowerType that equals no enumerator, such as 106.
    return {};
}

}  // namespace game
