#pragma once

#include <string>
#include <string_view>

// The keys of what the attack towers fire. Those of a gun's projectile and of the hit effects also name their pools.
namespace game::tower_parts {

inline constexpr std::string_view ShotMaterials[] = {"wood", "iron", "steel", "gold", "crystal"};
inline constexpr const char* RocketPath = "Assets/Asset/GameComn/Prefab/Rocket.prefab";
inline constexpr const char* RocketHitPath = "Assets/Asset/GameComn/Prefab/RocketHit.prefab";

std::string GunShotPath(std::string_view material);
std::string GunHitPath(std::string_view material);

}  // namespace game::tower_parts
