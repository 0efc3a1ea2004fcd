#pragma once

#include <string>

#include "engine/assets/Template.h"
#include "towers/BaseTower.h"

// What the towers' templates are put together from.
namespace game::tower_parts {

inline constexpr int StandingOrder = 10;
inline constexpr int EffectOrder = 30;

// From its name in a sheet, such as "Towers/Gun/mount".
SpriteRenderer& AddPicture(Builder object, const std::string& name, int order = 0);
// With a controller. The rig is one of rigs/towers/.
SpineController& AddSkeleton(Builder object, const std::string& rig, int order = 0);
// Plays whenever the object is on.
ClipPlayer& AddClip(Builder object, const std::string& clip);
// The child that holds all of the tower that stands on the floor, and sorts as one.
Builder AddBody(Builder root);
void AddUpgradeHint(Builder root, BaseTower& tower, Vec2 position = {0.36f, 0.36f});

template <class T>
T& AddTower(Builder root, TowerFunctionType role, TowerType type = T::Type) {
    T& tower = root.Add<T>();
    tower.towerFunctionype = role;
    tower.towerType = type;
    return tower;
}

}  // namespace game::tower_parts
