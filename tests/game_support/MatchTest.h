#pragma once

#include "battle/boss/ZombieConTroller.h"
#include "battle/characters/PlayerController.h"
#include "battle/characters/RobotController.h"
#include "battle/match/Brennock.h"
#include "game_support/GameTest.h"
#include "towers/DiggingTower.h"
#include "towers/DoorTower.h"
#include "towers/TowerManager.h"

namespace game {

// The real game, with short cuts into a match. They skip the menus and the walking, and nothing else.
class MatchTest : public GameTest {
protected:
    // A running match, with everybody digging. The boss has just set out for a robot's door.
    void StartMatch(int mapId = 1);
    // The same, but the robots build nothing and the boss stands still until it is sent somewhere.
    void StartQuietMatch(int mapId = 1);

    // The steps of the above. This one ends with the in-match screen up and the ready countdown just begun.
    void LoadMatch(int mapId = 1, int readySeconds = 30);
    // Puts the user's miner at that room's digging tower; by default a room that no robot is heading for.
    void EnterRoom(Handle<SceneObject> room = nullptr);
    void SeatRobots();
    void WaitForStart();
    // The strategies stop; the robots go on digging.
    void IdleRobots();

    // Builds for nothing, on the free cell nearest to the door unless a place is given; in the user's room by default.
    Handle<BaseTower> Build(TowerType type, Handle<SceneObject> room = nullptr, std::optional<Vec2> place = {});
    // Puts the tower that `request` brings on `cell` of `room` and sets it up, as the build panel does; `adopt`
    // first hands it to whoever owns it.
    Handle<BaseTower> PlaceArrival(Handle<SceneObject> room, Vec2 cell,
                                   const std::function<void(Callback<Handle<SceneObject>>)>& request,
                                   const std::function<void(Handle<BaseTower>)>& adopt = {});
    // A tower's hit on the boss, and a zombie's blow that takes all of a door's blood.
    static void HitBoss(int harm, TowerType source = TowerType::GunTower);
    static void BreakDoor(Handle<SceneObject> room);

    static Brennock& Match() { return *Brennock::Instance(); }
    static PlayerController& User() { return *Match().player; }
    static ZombieConTroller& Boss() { return *Match().zombie; }
    static Handle<SceneObject> UserRoom() { return Match().GetPlayerRoom(); }
    static Handle<SceneObject> RoomNamed(const std::string& name) { return TowerManager::Instance().GetRoom(name); }
    static Handle<SceneObject> FreeRoom();
    static Handle<DoorTower> DoorOf(Handle<SceneObject> room);
    static Handle<DiggingTower> DiggingOf(Handle<SceneObject> room);

    // Turn on to play the first match's guide, which otherwise counts as finished.
    bool withGuide = false;
};

}  // namespace game
