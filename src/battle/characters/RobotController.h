#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/characters/BaseCharacter.h"
#include "battle/characters/MinerAnimations.h"
#include "data/Pay.h"
#include "data/PurseSum.h"
#include "data/TowerType.h"
#include "data/tables/Tables.h"

namespace engine {
class DestinationSetter;
class PathFollower;
}  // namespace engine

namespace game {

class BaseRobotAI;
class BaseTower;
class CFSM;
class DiggingTower;
class DoorTower;
class Progress;

// A computer-played miner. It walks to the room it was given, or to a spare one when the user gets there first; from
// then on its strategy builds for it, out of a purse of its own. It dies with its room's digging tower.
class RobotController : public BaseCharacter, public MinerAnimations {
public:
    // The rooms that were given to no robot: one list for all robots of a match.
    using SpareRooms = std::shared_ptr<std::vector<std::string>>;
    using Towers = std::vector<Handle<BaseTower>>;

    static constexpr int StartingCoins = 75;
    static constexpr float NoDistance = 9999;

    RobotController();
    ~RobotController() override;

    // In the order of a robot's life. The first gives it its strategy, and StopMove starts that.
    void SetCharachterType();
    using BaseCharacter::Init;
    void Init(const std::string& name) override;
    void SetRoomNum(const std::string& roomName, SpareRooms restRooms, bool searchAgain);
    void StopMove(Vec2 stopPos);
    void DestroyRobotRoom(const EventArgs& args);

    // The purse has no bounds: ask isResourceEnough before spending.
    int Coins() const { return m_coins; }
    int Electric() const { return m_electric; }
    void AddCoin(int amount) { m_coins = PurseSum(m_coins, amount); }
    void ReduceCoin(int amount) { m_coins -= amount; }
    void AddElectric(int amount) { m_electric = PurseSum(m_electric, amount); }
    void ReduceElectric(int amount) { m_electric -= amount; }
    bool isResourceEnough(const Pay& price) const;
    void CostResources(const Pay& price);

    // Asks for a tower for the robot's room. The callback places it, pays, and records it with BuildTower.
    void CreateBuilding(TowerType type, Callback<Handle<SceneObject>> onCreated);
    void BuildTower(Handle<BaseTower> tower);
    void RemoveTower(Handle<BaseTower> tower);
    // The towers that still stand, in the order they were built. The room's door and digging tower count as its own.
    Towers GetTowers(TowerType type);
    Towers GetTowers(TowerType type, int levelLessThan);
    bool ContainTower(TowerType type, int minLevel);
    bool ContainTower(Handle<BaseTower> tower);
    Handle<DoorTower> GetDoor();
    Handle<DiggingTower> GetDiggingTower();

    // The strategies' notes. Reading an absent key stores the fallback under it.
    template <class T>
    T GetMiscData(const std::string& key, T fallback) {
        return std::any_cast<T>(miscData.try_emplace(key, std::move(fallback)).first->second);
    }
    template <class T>
    void SetMiscData(const std::string& key, T value) {
        miscData[key] = std::move(value);
    }

    const std::string& GetRobotName() const { return m_name; }
    bool GetDeathState() const { return m_isDeath; }
    void PathfindingEnable(bool on);
    // One of MinerAnimations, in this robot's rig.
    void PlayCurrentAnimation(const AnimationAsk& animation);
    void SetSpeed();

    // The free cells of its room, as they were when it last looked for a place to build.
    const std::vector<Vec2>& GetCanBuilds();

    // Its blood over its head, from the template; shown only while the blood is not full.
    Handle<Progress> m_blood;
    Handle<PathFollower> m_aiPath;
    Handle<DestinationSetter> m_destinationSetter;
    // How far it stood from the digging tower it heads for when the room race last looked; 9999 before that.
    float m_distance = NoDistance;
    std::string m_name;  // unique: names its frame callback and its footsteps
    Vec2 m_targetPos{0, 0};
    // What it does once the door has closed on it: start its strategy. Set when it heads for a room, run once.
    Callback<> m_moveEnd;
    bool m_isDeath = false;
    std::pair<Handle<SceneObject>, Handle<DiggingTower>> m_tuple;  // the room it heads for, and that room's tower
    SpareRooms m_restRooms;
    bool m_startDigging = false;
    // Whether its strategy builds and repairs for it: from its settling in its room on.
    bool m_autoBuildRepair = false;
    std::vector<Vec2> m_canBuilds;
    std::map<TowerType, Towers> m_ownTowers;
    std::unique_ptr<CFSM> cFSM;
    std::unique_ptr<BaseRobotAI> robotAI;
    const Character::Row* m_charecterData = nullptr;
    float m_speed = 0;
    bool changeSpine = false;  // its skeleton is still loading
    int m_coins = StartingCoins;
    int m_electric = 0;
    std::map<std::string, std::any> miscData;

protected:
    void OnBloodChanged() override;

private:
    void OnUpdate() override;
    void OnDisable() override;
    void BeginStrategy();
    void InitData();
    void SetDestination(Handle<DiggingTower> tower, bool searchAgain);
    Routine StartMove();
    Routine Settle(Vec2 stopPos);
    void UpdateEvent();

    Handle<DoorTower> doorTower;
    Handle<DiggingTower> diggingTower;
    RoutineHandle settingOut;
};

}  // namespace game
