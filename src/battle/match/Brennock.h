#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/map/MapBackGround.h"
#include "core/singletons/SingletonMono.h"
#include "data/profile/PlayerInfo.h"
#include "data/tables/Tables.h"

namespace engine {
class Collider;
class SpriteRenderer;
}  // namespace engine

namespace game {

namespace CorpseTideModule {
class CorpseTide;
}
using CorpseTideModule::CorpseTide;

class BaseCharacter;
class DiggingTower;
class DoorTower;
class PlayerController;
class RobotController;
class ZombieConTroller;

// The match controller. It creates a match on a map, starts it when the ready countdown ends, and tears it down when
// it is won or lost; in between it is where everyone finds the map's id and layout and the characters, and it chooses
// the rooms that the boss attacks.
// Creation is in BrennockCreation.cpp, the boss's targets in BrennockTargets.cpp, the rest in Brennock.cpp.
class Brennock : public SingletonMono<Brennock> {
public:
    static constexpr const char* PlayerPath = "Assets/Asset/GameComn/Prefab/player.prefab";
    static constexpr const char* ZombiePath = "Assets/Asset/GameComn/Prefab/Zombie.prefab";
    static constexpr const char* RobotPath = "Assets/Asset/GameComn/Prefab/Robot.prefab";

    // Receives the action that opens the in-match screen.
    using OnLoad = Callback<Callback<>>;
    using Wave = std::vector<const LevelEnemy::Row*>;

    Brennock();
    ~Brennock() override;

    // Builds the match over several frames. Does nothing while there is one. When the map cannot be built, the error
    // is logged, what was built is freed, and onFailed is called in place of onLoad.
    void StartBrennock(int mapId, OnLoad onLoad, Callback<> onFailed = {});
    void StartGame();
    // Acts only on a running match.
    void GameOver(bool win);
    // The user's miner is killed: its cry, and a moment later the loss. Further calls change nothing.
    void LoseAfterDeathCry();
    void PauseGame();
    void RestartGame();
    // An owner for whatever must not outlast the match. It is dead while there is none.
    Owner MatchOwner() const { return match.get(); }

    void SetPlayerInfoList(std::vector<PlayerInfo> players) { playersInThisRound = std::move(players); }
    void IgnoreDoorCollision(Handle<Collider> door) { m_doorColliders.push_back(door); }
    // A match has the user's miner and one robot a further room, up to this many.
    static constexpr int MostRobots = 5;
    static int GetRobotCount(int roomCount);
    static int ExtractNum(const std::string& roomName);
    void DOCreateSoldier(const Wave& rows);

    // The boss's queue of occupied rooms, shuffled anew whenever it runs out. A tower destroyed meanwhile is null.
    Handle<DiggingTower> GetNextDT(bool isFirst);
    // The room that the boss will attack after its present one.
    Handle<DiggingTower> GetZombieSoliderNextAttackTarget() const;
    void RandomTower(bool isFirst);
    void ClearAttackQueue();
    // The user has shut this door: a boss that was chasing the miner turns on it, unless it has got in.
    void CheckZombieAttack(Handle<DoorTower> door);
    // The room on whose floor the user's miner stands, or null.
    Handle<SceneObject> ValidePlayerInRoom() const;

    const std::vector<Handle<RobotController>>& GetRobots() const { return m_robots; }
    void RemoveRobots(Handle<RobotController> robot);
    bool GetGameState() const { return m_gameStart; }
    Handle<SceneObject> GetSoldierLayer() const { return m_soldierLayer; }
    // The user's miner, once it has a room, and then the robots.
    std::vector<Handle<BaseCharacter>> GetCharacters() const;
    // The room that the user digs in; null before that, and outside a match.
    Handle<SceneObject> GetPlayerRoom() const;
    const std::vector<SoliderBirthPos>& GetPoses() const;
    const std::vector<RoomPosition>& GetRoomPositions() const { return m_roomPostions; }
    void ShowNoviceGuide();
    void HideNoviceGuide();

    // Debug aids.
    void ChangeAIBlood() { TestCheckBlood = true; }
    bool CheckBlood() const { return TestCheckBlood; }
    void RandomAIAutoBuildRepair() {}
    void TestCreateCorpseTide();

    Handle<PlayerController> player;
    Handle<ZombieConTroller> zombie;
    std::vector<Handle<RobotController>> m_robots;  // the living ones, in the order they arrived
    Handle<SpriteRenderer> map;                     // the background's picture
    Handle<MapBackGround> mapBg;
    std::vector<RoomPosition> m_roomPostions;
    bool m_gameStart = false;
    int ReadyTime = 30;
    std::unique_ptr<CorpseTide> m_corpseTide;
    // The match's subscription to the waves.
    Callback<const Wave&> m_OnCreateSoldier;
    Handle<SceneObject> m_soldierLayer;
    bool didRepaireDoor = false;
    bool TestCheckBlood = false;  // robots' doors lose half their blood at every blow
    std::vector<Handle<DiggingTower>> diggingTowers;
    std::deque<Handle<DiggingTower>> digTowersQueue;
    // These three outlast the match, for the game-over screen.
    int curMapID = 0;
    int remainTimes = 0;
    std::vector<PlayerInfo> playersInThisRound;  // the user's record first

private:
    void SetUp() override;
    static void ResetPurse();
    Routine MapCreate(OnLoad onLoad, Callback<> onFailed);
    void LoadBackground();
    void LoadMap();
    void CreateCharacters(int roomCount);
    Routine GenerateRobot(int count, Callback<> onComplete);
    void SetBirthPostion(BaseCharacter& character);
    void DistributeRobotRoom();
    std::vector<std::string> GetAllRoom();
    void SetBindingRelation();
    void IgnoreCollision();
    void SendBossToFirstTarget();
    void CorpseTideTiming();
    void DestroyMatch();

    std::unique_ptr<Tracked> match;
    bool loadBGComplete = false;
    bool loadPlayerComplete = false;
    bool loadZombieComplete = false;
    bool m_loadRobotComplete = false;
    bool loadFailed = false;
    bool userKilled = false;
    std::vector<Handle<SceneObject>> m_allRoom;
    int m_index = 0;  // the next character's birth point
    std::vector<Handle<Collider>> m_doorColliders;
    RoutineHandle m_crateHandle;
};

}  // namespace game
