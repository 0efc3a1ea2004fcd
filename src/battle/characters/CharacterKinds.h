#pragma once

namespace game {

enum class CharacterType { None = 0, Player = 1, Robot = 2, ZombieBoss = 3, ZombieSoldier = 4 };

// The side a unit fights on, which contact filters compare.
enum class LogicCamp { Player = 0, Robot = 1, Zombie = 2 };

// The kind of zombie that a tower's hit is meant for.
enum class AttackObject { ZombieBoss = 0, ZombieSolider = 1 };

// What a zombie soldier is walking to.
enum class SoliderAttackTarget { Door = 0, Digging = 1 };

}  // namespace game
