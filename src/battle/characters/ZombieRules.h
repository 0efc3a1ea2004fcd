#pragma once

#include <vector>

#include "core/Prelude.h"
#include "data/TowerType.h"
#include "engine/assets/Ask.h"

namespace game {
class BaseTower;
}

// What the boss and the soldiers do alike.
namespace game::ZombieRules {

// Enemy ids below this are bosses.
inline constexpr int FirstSoldierId = 200;

// The values of the asks of the zombies' rigs: the EnemyId of every boss, or every soldier, that LevelEnemy.csv
// brings to a map, each once.
std::vector<Ask::Fill> BossIds();
std::vector<Ask::Fill> SoldierIds();

// In world units a second, for the Speed of a row of the Zombie table.
float WalkingSpeed(int speed);
// The colour of the number that a hit from that kind of tower shows.
Color HarmColor(TowerType source);
// Destroys the room's towers that a zombie at that place steps on, except the digging tower and the door.
// `checkList` is left holding the room's towers that still stand.
void Trample(Handle<SceneObject> room, Vec2 position, std::vector<Handle<BaseTower>>& checkList);

}  // namespace game::ZombieRules
