#pragma once

namespace game {

// The events of the bus, each with its arguments. A room is given by its name; an attacker is 0 for the boss and
// 1 for a soldier. Numbers are ints unless said otherwise.
enum class GameEventType {
    None = 0,
    CoinUpdate = 1,       // coins now
    TimeStampUpdate = 2,  // the server's time in milliseconds (std::int64_t)
    PreLoadDone = 3,
    AppWillRestart = 4,
    UserInfoRp = 5,
    ElectricUpdate = 6,     // electricity now
    ZombieAttack = 7,       // room, harm, attacker
    FixDoor = 8,            // room, percent of the door's full blood
    DoorDestroy = 9,        // room
    GunAttack = 10,         // harm, AttackObject, the soldier's name or "", the shooter's TowerType
    ZombieDeath = 11,       // "ZombieDeath"
    DestroyRobotRoom = 12,  // room
    ZombieBossTargetUpdate = 13,
    ZombieBossStopAttack = 14,  // room, 0, attacker
    ZombieKillRobot = 15,       // room
    GemUpdate = 16,
    ZombieSoliderStopAttack = 17,  // room, 0, attacker
    GameOver = 18,
    DigLevelUp = 19,  // room, new level
    CheckATM = 20,    // room, the shooter's level
    Refrigerator = 21,
    StartDigging = 22,  // player id, room number
    CameraMove = 23,    // nothing, or the world x and y (floats) that the camera turns to
    Thorn = 24,         // room, 1 placed or 0 removed
    ChangeMenu = 25,    // page of the main menu
    Countdown = 26,     // seconds left in the match
    Login = 27,
    ZombieRecover = 28,    // 1 when the boss starts healing, 0 when it has finished
    LoadingProgress = 29,  // items loaded, items in all
    ExpChange = 30,
    ShowUIReward = 31,  // key of the reward's icon, amount
    BuildingLevelUp = 32,
    TestDoorLevelUp = 999,
};

}  // namespace game
