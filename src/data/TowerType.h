#pragma once

#include <array>
#include <string_view>

namespace game {

// The kinds of tower. A kind's number is its BuildingId in the tables and part of its text terms.
enum class TowerType {
    DigTower = 101,
    GeneratorTower = 102,
    Mining1Tower = 103,
    Mining2Tower = 104,
    Mining3Tower = 105,
    ATMTower = 107,
    DoorTower = 201,
    RepairStationTower = 202,
    RefrigeratorTower = 203,
    TrapTower = 204,
    GunTower = 301,
    ThornTower = 302,
    DronesTower = 303,
    RocketGunTower = 304,
};

// In ascending order of code.
inline constexpr std::array AllTowerTypes{
    TowerType::DigTower,          TowerType::GeneratorTower, TowerType::Mining1Tower, TowerType::Mining2Tower,
    TowerType::Mining3Tower,      TowerType::ATMTower,       TowerType::DoorTower,    TowerType::RepairStationTower,
    TowerType::RefrigeratorTower, TowerType::TrapTower,      TowerType::GunTower,     TowerType::ThornTower,
    TowerType::DronesTower,       TowerType::RocketGunTower,
};

constexpr int Code(TowerType type) {
    return static_cast<int>(type);
}

// The door and the digging tower stand in every room from the start: they are raised, never built.
constexpr bool ComesWithTheRoom(TowerType type) {
    return type == TowerType::DoorTower || type == TowerType::DigTower;
}

// The member's own name, such as "GunTower"; empty for a number that is no kind.
std::string_view ToString(TowerType type);

}  // namespace game
