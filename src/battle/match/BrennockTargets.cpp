/*
 * Decides whom the boss goes for. While the user has a room, targets come from a shuffled queue of
 * digging towers, which GetNextDT refills through RandomTower when it is empty. Before that,
 * SendBossToFirstTarget judges by where the miner stands and may order a chase. CheckZombieAttack
 * ends the watch on the miner and can turn a chase into an attack on a door.
 */
#include "battle/boss/ZombieConTroller.h"
#include "battle/characters/PlayerController.h"
#include "battle/map/MapManager.h"
#include "battle/map/plan/MapPlan.h"
#include "battle/match/Brennock.h"
#include "core/utils/Tools.h"
#include "engine/render/world/TileMap.h"
#include "towers/DiggingTower.h"
#include "towers/DoorTower.h"
#include "towers/TowerManager.h"

namespace game {
namespace {

// The yard between the back doors, which the boss can only reach through an empty room.
constexpr float YardRadius = 6.5f;

// Snaps the character to the centre of its cell in the room's own grid and looks that point up in
// the floor list. The raw position would hardly ever equal a listed one.
bool StandsOnFloor(const BaseCharacter& character, Handle<SceneObject> room) {
    const Handle<TileMap> tiles = room->Get<TileMap>();
    const Vec2 cell = tiles->CellCenter(tiles->WorldToCell(character.Position()));
    return std::ranges::count(MapManager::Instance()->GetRoomFloor(room), cell) > 0;
}

}  // namespace

void Brennock::SendBossToFirstTarget() {
    if (GetPlayerRoom()) return zombie->MoveToDoor(GetNextDT(true)->GetDoor());

    zombie->StartCheckPlayerPos();
    // The miner stands in a room but does not dig there yet, so the boss heads for that room's
    // door. If the room has none, no move is ordered here.
    if (const Handle<SceneObject> room = ValidePlayerInRoom()) {
        if (const auto door = TowerManager::Instance().GetTower<DoorTower>(room)) zombie->MoveToDoor(door);
    } else if (curMapID == MapPlan::BackDoorMapID && Length(player->Position()) <= YardRadius) {
        for (const Handle<DiggingTower>& digging : TowerManager::Instance().GetAllDig()) {
            if (!digging->GameStart) zombie->MoveToDoor(digging->GetDoor());
        }
    } else {
        // No door stands in between, so the boss goes straight for the miner.
        zombie->MoveToAttack(player->Object(), nullptr);
    }
}

void Brennock::RandomTower(bool isFirst) {
    ClearAttackQueue();
    diggingTowers = TowerManager::Instance().GetAllDig();
    std::erase_if(diggingTowers, [](const auto& digging) { return !digging->GameStart; });
    Tools::RandomList(diggingTowers);

    // The user is never the first to be attacked.
    const int count = static_cast<int>(diggingTowers.size());
    if (isFirst && count > 1 && diggingTowers.front()->Object().Parent() == GetPlayerRoom()) {
        // The index starts at 1, so the user's tower really leaves the front. A lone tower has
        // nothing to swap with, hence the test for count.
        std::swap(diggingTowers.front(), diggingTowers[Random::Range(1, count)]);
    }

    // Moves towers without a door to the front, as front marks the first place not yet filled by
    // one. With A and C behind doors and B and D without, A B C D becomes B A C D and then B D C
    // A.
    auto front = diggingTowers.begin();
    for (Handle<DiggingTower>& digging : diggingTowers) {
        if (!digging->GetDoor()) std::swap(digging, *front++);
    }
    digTowersQueue.assign(diggingTowers.begin(), diggingTowers.end());
}

// isFirst matters only when the queue has to be refilled. The result is null when no tower is
// digging.
Handle<DiggingTower> Brennock::GetNextDT(bool isFirst) {
    if (digTowersQueue.empty()) RandomTower(isFirst);
    const Handle<DiggingTower> next = GetZombieSoliderNextAttackTarget();
    if (!digTowersQueue.empty()) digTowersQueue.pop_front();
    return next;
}

// Only looks and never refills, so it gives null after the last tower of a round, although
// GetNextDT would then shuffle a new one.
Handle<DiggingTower> Brennock::GetZombieSoliderNextAttackTarget() const {
    return digTowersQueue.empty() ? nullptr : digTowersQueue.front();
}

void Brennock::ClearAttackQueue() {
    diggingTowers.clear();
    digTowersQueue.clear();
}

void Brennock::CheckZombieAttack(Handle<DoorTower> door) {
    if (!zombie) return;
    // Comes before the other tests, so the watch on the miner ends even when no door is given.
    zombie->StopCheckPlayerPos();
    if (door && zombie->attackPlayer && !StandsOnFloor(*zombie, door->Object().Parent())) zombie->MoveToDoor(door);
}

Handle<SceneObject> Brennock::ValidePlayerInRoom() const {
    for (const Handle<SceneObject>& room : TowerManager::Instance().GetAllRoom()) {
        if (StandsOnFloor(*player, room)) return room;
    }
    return nullptr;
}

}  // namespace game
