#pragma once

#include <string>

#include "battle/characters/BaseCharacter.h"
#include "data/TowerType.h"
#include "data/tables/Tables.h"

namespace engine {
class DestinationSetter;
class PathFollower;
class WorldText;
}  // namespace engine

namespace game {

class BaseTower;
class CountItem;
class DiggingTower;
class DoorTower;
class Progress;

// The boss. It breaks one room's door after another, tramples its way to the digging tower and so kills the digger;
// it levels up as it hits, goes home to heal below half blood, and its death wins the match.
// Its hunt is in ZombieConTroller.cpp, its wounds, retreat and death in ZombieConTrollerBlood.cpp.
class ZombieConTroller : public BaseCharacter {
public:
    // Of the rig of the boss of that EnemyId.
    static const AnimationAsk IdleName, WalkName, DeadName, AttackName;
    static constexpr const char* ZDName = "zombieDestroy";
    static constexpr const char* CheckPlayerName = "CheckPlayerName";

    using BaseCharacter::Init;
    void Init(int mapId) override;
    int GetMaxBlood() const override;
    void LevelUp() override;

    // Sets out for a door's attack point, for a digging tower, or (without a tower) after the user's miner.
    void MoveToAttack(Handle<SceneObject> newTarget, Handle<BaseTower> tower);
    void MoveToDoor(Handle<DoorTower> door);
    // Between these two, coming close to the user's miner is enough to catch it.
    void StartCheckPlayerPos();
    void StopCheckPlayerPos();
    // Dies where it stands; the win follows the death scene.
    void ZombieDead();
    // Drops whatever it is doing, for good.
    void StopZombie();

    bool CheckAttackPlayer() const { return attackPlayer; }
    void Stop();
    void StopAttack();
    void SetTarget(Handle<SceneObject> newTarget);
    Handle<SceneObject> GetAttackTarget() const { return target; }
    Handle<BaseTower> GetAttackTower() const { return m_attackTower; }
    int GetAttackPower() const { return zombieData->Harm; }
    // In ticks between two blows.
    int GetAttackSpeed() const;
    float GetRecoverBlood() const;
    void ResetAttackTimes(int tick);
    void ResetRecoverTimes(int tick);
    void AddBlood(float value);
    void ShowHarm(int harm, TowerType source);

    // Bound by the template.
    Handle<Progress> bloodProgress;
    Handle<WorldText> levelText;
    Handle<SpineController> trapSpine;
    Handle<SceneObject> pos1, pos2;  // where the trap's net falls when the boss faces left, and right
    Handle<SceneObject> harmShowPos;

    Handle<PathFollower> aIPath;
    Handle<DestinationSetter> destinationSetter;
    float distance = 0;
    std::string keyName;  // unique: names its arrival check, and its attack or healing tick
    Handle<SceneObject> target;
    bool IsDeath = false;
    bool IsGoHome = false;
    bool IsInvincible = false;  // every hit then takes a thousandth of its blood
    int attackCount = 0;        // blows since the last level-up
    int updateCount = 0;        // blows that the next level takes
    Handle<BaseTower> m_attackTower;
    TowerType m_attackTowerType{};
    bool attackPlayer = false;
    int zombieId = 0;
    const Zombie::Row* zombieData = nullptr;
    int attackTimes = 0;
    int recoverTimes = 0;
    Handle<CountItem> harmItemController;
    // The towers of the broken room as the trampling check last found them.
    std::vector<Handle<BaseTower>> checkList;

private:
    void OnDestroy() override;
    void RefresData();
    void ApplySpeed();
    void UnRegist();
    // A callback that was removed during a frame is still called in it.
    bool OutOfAction() const { return IsDeath || halted; }

    void WalkTo(Handle<SceneObject> place, Callback<> onArrival);
    void CheckStop();
    void AttackNext();
    void AttackRoomOf(Handle<DiggingTower> digging);
    void Attack();
    void Swing();
    void HitDoor();
    void DestroyDoor(const EventArgs& args);
    void CheckDestroyTower();
    void StopCheckDestroyTower();
    void KillRoom(Handle<BaseTower> digging);
    void CheckPlayerPos();
    void AttackPlayer();

    void DecreaseBlood(const EventArgs& args);
    void TakeHarm(int harm, TowerType source);
    void CheckThorn();
    void CheckBlood();
    void PostStopAttack();
    void MoveToHome(Handle<SceneObject> home);
    // The seconds for which a trap holds the boss; 0 when none springs.
    float CheckTrap();
    void Recover();
    void RecoverTime();
    void LeaveHome();
    void PlayDeath();

    Callback<> moveEnd;
    RoutineHandle trapHold;
    bool healing = false;
    bool halted = false;
};

}  // namespace game
