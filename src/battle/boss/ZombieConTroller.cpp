/*
 * Runs the boss's hunt as a chain of walks and callbacks. MoveToAttack picks what happens on
 * arrival, WalkTo stores it in moveEnd, and CheckStop tests the distance each frame and calls it.
 * At a door, Attack starts swings on a tick, and the end of a swing's animation lands the blow.
 * The DoorDestroy event then sends the boss on to the digging tower, where KillRoom ends the room
 * and AttackNext picks another. One key, keyName, serves both the arrival check and the attack or
 * healing tick, so starting or stopping one of these affects whatever holds that key.
 */
#include "battle/boss/ZombieConTroller.h"

#include "battle/characters/PlayerController.h"
#include "battle/characters/ZombieRules.h"
#include "battle/feedback/CountItem.h"
#include "battle/feedback/Progress.h"
#include "battle/feedback/SpineController.h"
#include "battle/match/Brennock.h"
#include "core/debug/Debugger.h"
#include "core/events/EventManager.h"
#include "core/sound/SoundManager.h"
#include "core/startup/GameManager.h"
#include "core/time/TimeManager.h"
#include "core/time/UniqueName.h"
#include "data/DataManager.h"
#include "engine/assets/Localization.h"
#include "engine/navigation/DestinationSetter.h"
#include "engine/navigation/PathFollower.h"
#include "engine/render/world/WorldText.h"
#include "screens/common/UIToast.h"
#include "towers/DiggingTower.h"
#include "towers/DoorTower.h"
#include "towers/TowerManager.h"
#include "towers/support/RefrigeratorTower.h"

namespace game {
namespace {

// Stands in for the blows to the next level when the table has no further row; attackCount does
// not get near it, so the remainder in HitDoor stays above 0.
constexpr int NeverLevelsUp = 999999999;
constexpr int PreparedHarmNumbers = 3;
// At this speed, for one blow a second, the swing ends before the next one would replace it.
constexpr float SwingSpeed = 1.1f;
constexpr float ArrivalDistance = 0.2f;
constexpr float CatchDistance = 1.5f;
constexpr int AttackerIsBoss = 0;

const TermAsk LevelHint{"Game/boss_upgrade_hint", 1, "the match shows when the boss levels up"};

int BossIdOf(int mapId) {
    if (const LevelEnemy::Row* boss = DataManager::Instance().GetBoss(mapId)) return boss->EnemyId;
    throw std::runtime_error(fmt::format("The LevelEnemy table names no boss for map {}", mapId));
}

const AskValues Bosses{"the EnemyId of each boss in LevelEnemy.csv", ZombieRules::BossIds};
constexpr std::string_view BossRig = "rigs/cast/boss_{0}.json";

Handle<DiggingTower> DiggingTowerOf(Handle<SceneObject> room) {
    return TowerManager::Instance().GetTower<DiggingTower>(room);
}

}  // namespace

const AnimationAsk ZombieConTroller::IdleName{"idle", BossRig, "the boss plays while it stands", Bosses};
const AnimationAsk ZombieConTroller::WalkName{"walk", BossRig, "the boss plays while it walks", Bosses};
const AnimationAsk ZombieConTroller::DeadName{"dead", BossRig, "the boss plays when it dies", Bosses};
// Its end lands the blow, so the boss levels up only by it.
const AnimationAsk ZombieConTroller::AttackName{"skill1s", BossRig, "the boss plays when it strikes", Bosses};

// The order matters: zombieId selects the row that RefresData fetches, and GetMaxBlood and
// ApplySpeed read that row, so it is in place before the base Init and before the speed is set.
void ZombieConTroller::Init(int mapId) {
    IsDeath = false;
    IsGoHome = false;
    attackCount = 0;
    zombieId = BossIdOf(mapId);
    RefresData();
    BaseCharacter::Init(mapId);
    spineController->ChangeSkeleton(IdleName(zombieId).In());
    PlayAnim(IdleName(zombieId), true, 1);

    aIPath = Object().Get<PathFollower>();
    destinationSetter = Object().Get<DestinationSetter>();
    Stop();
    ApplySpeed();

    keyName = UniqueName("Zombie");
    EventManager::Instance().RegisterEvent(GameEventType::DoorDestroy, {this, &ZombieConTroller::DestroyDoor});
    EventManager::Instance().RegisterEvent(GameEventType::GunAttack, {this, &ZombieConTroller::DecreaseBlood});
    characterType = CharacterType::ZombieBoss;

    // A repeated Init keeps the number display made by the first one instead of adding a second
    // child.
    if (harmItemController) return;
    SceneObject& numbers = Scene::Create("harmItemController", Object());
    numbers.SetLocalPosition(harmShowPos->LocalPosition());
    harmItemController = numbers.Add<CountItem>();
    harmItemController->InitItem(true, PreparedHarmNumbers);
}

void ZombieConTroller::RefresData() {
    zombieData = DataManager::Instance().GetZombieData(zombieId, level);
    levelText->text = fmt::format("Lv {}", level);
    const Zombie::Row* next = DataManager::Instance().GetZombieData(zombieId, level + 1);
    // The row of the next level says how many blows lead to it. It is held to at least 1 because
    // HitDoor divides by it.
    updateCount = next ? std::max(next->Upgrade, 1) : NeverLevelsUp;
}

void ZombieConTroller::ApplySpeed() {
    aIPath->maxSpeed = ZombieRules::WalkingSpeed(zombieData->Speed);
}

// The new row is fetched after the base class has raised the level and before the blood is reset,
// since GetMaxBlood answers from that row.
void ZombieConTroller::LevelUp() {
    attackCount = 0;
    BaseCharacter::LevelUp();
    bloodProgress->ResetProgress();
    RefresData();
    ResetBlood();
    SoundManager::Instance()->PlayBossLevelUpClip();
    UIToast::Show(Localization::Format(LevelHint, level));
}

void ZombieConTroller::MoveToAttack(Handle<SceneObject> newTarget, Handle<BaseTower> tower) {
    if (OutOfAction()) return;
    // A new target calls off a retreat. LeaveHome ends the healing tick if one runs, and clearing
    // IsGoHome lets HitDoor count again and lets CheckBlood send the boss home a second time.
    LeaveHome();
    IsGoHome = false;
    m_attackTower = tower;
    attackPlayer = !tower;
    if (!tower) return WalkTo(newTarget, {this, &ZombieConTroller::AttackPlayer});

    m_attackTowerType = tower->towerType;
    // The room is the tower's parent object. The later lookups of the refrigerator, the thorns and
    // the digging tower go by it, as does the test in DestroyDoor.
    SetRoom(tower->Object().Parent());
    if (m_attackTowerType == TowerType::DoorTower) {
        WalkTo(newTarget, {this, &ZombieConTroller::Attack});
    } else {
        WalkTo(newTarget, {this, [this, tower] { KillRoom(tower); }});
    }
}

void ZombieConTroller::MoveToDoor(Handle<DoorTower> door) {
    MoveToAttack(door->GetAttackPos(), door);
}

void ZombieConTroller::AttackRoomOf(Handle<DiggingTower> digging) {
    if (const Handle<DoorTower> door = digging->GetDoor()) {
        MoveToDoor(door);
    } else {
        MoveToAttack(digging->Object(), digging);
    }
}

void ZombieConTroller::SetTarget(Handle<SceneObject> newTarget) {
    target = newTarget;
    destinationSetter->target = newTarget;
}

// There is one slot for the arrival callback, so a new walk replaces the goal of an unfinished
// one.
void ZombieConTroller::WalkTo(Handle<SceneObject> place, Callback<> onArrival) {
    SetTarget(place);
    moveEnd = std::move(onArrival);
    aIPath->SetEnabled(true);
    PlayAnim(WalkName(zombieId), true, 1);
    GameManager::Instance()->RegistUpdateEvent(keyName, {this, &ZombieConTroller::CheckStop});
}

void ZombieConTroller::Stop() {
    aIPath->SetEnabled(false);
}

void ZombieConTroller::CheckStop() {
    if (OutOfAction()) return;
    // A target that has been destroyed skips the distance test and falls through to the choice of
    // a substitute below.
    if (target) {
        distance = Distance(Position(), target->Position());
        if (distance >= ArrivalDistance) return;
    }
    Stop();
    // Unregistered before moveEnd or a new walk, because either can call WalkTo, which registers
    // the same key again; the other way round, the new check would be removed.
    GameManager::Instance()->UnRegistUpdateEvent(keyName);

    // With the target gone, a boss that was heading for a door goes on to that room's digging
    // tower if it still stands; otherwise it looks for another room.
    if (target) {
        moveEnd();
    } else if (const auto digging = DiggingTowerOf(GetRoom()); digging && m_attackTowerType == TowerType::DoorTower) {
        MoveToAttack(digging->Object(), digging);
    } else {
        AttackNext();
    }
}

void ZombieConTroller::AttackNext() {
    Handle<DiggingTower> next = Brennock::Instance()->GetNextDT(false);
    // With no other digging tower on offer, the room of the user's miner is next. If that has none
    // either, the boss gets no new walk, but the event is still posted.
    if (!next) next = DiggingTowerOf(Brennock::Instance()->GetPlayerRoom());
    if (next) AttackRoomOf(next);
    EventManager::Instance().PostEvent(GameEventType::ZombieBossTargetUpdate);
}

int ZombieConTroller::GetAttackSpeed() const {
    if (m_attackTower.As<DoorTower>()) {
        // At a door whose room has a refrigerator, the factor is itself the seconds between blows
        // and the row's AttackSpeed is not read. With 10 ticks a second, a factor of 1.5 would
        // give 15 ticks.
        if (const auto refrigerator = TowerManager::Instance().GetTower<RefrigeratorTower>(GetRoom())) {
            return static_cast<int>(refrigerator->GetAttackSpeedFactor() * TimeManager::TicksPerSecond);
        }
    }
    return std::max(zombieData->AttackSpeed, 1) * TimeManager::TicksPerSecond;
}

// The first swing comes at once and later ones are counted from the tick of registration:
// registered at tick 30 with an interval of 20, the boss swings again at 50 and 70. The interval
// is asked for on each tick, so a refrigerator built or lost meanwhile changes the rhythm.
void ZombieConTroller::Attack() {
    SetAnimComplete(AttackName(zombieId), {this, &ZombieConTroller::HitDoor});
    Swing();
    const auto onTick = [this](int tick) {
        const bool atDoor = !OutOfAction() && !IsGoHome && m_attackTower.As<DoorTower>();
        if (atDoor && (tick - attackTimes) % GetAttackSpeed() == 0) Swing();
    };
    ResetAttackTimes(TimeManager::Instance().RegistTimeEvent(keyName, {this, onTick}));
}

void ZombieConTroller::Swing() {
    const float interval = static_cast<float>(GetAttackSpeed()) / TimeManager::TicksPerSecond;
    // The animation slows as the interval grows: at 2 seconds between blows it plays at 1.1 / 2 =
    // 0.55, so its end, and with it the blow, still falls before the next swing.
    PlayAnim(AttackName(zombieId), false, SwingSpeed / interval);
    SoundManager::Instance()->PlayBossAttackDoorClip();
}

void ZombieConTroller::HitDoor() {
    // A swing runs on when the boss dies or is netted in the middle of it.
    if (OutOfAction() || IsGoHome) return;
    // Levelling up comes before the harm is posted, so the blow that completes the count already
    // strikes with the new level's Harm. With an updateCount of 5 that is the fifth blow, after
    // which the count starts from 0.
    if (++attackCount % updateCount == 0) LevelUp();
    EventManager::Instance().PostEvent(GameEventType::ZombieAttack, {room, GetAttackPower(), AttackerIsBoss});
    // Last, because the thorns can wound the boss enough to send it home or kill it, and the blow
    // itself has to be posted by then.
    CheckThorn();
}

void ZombieConTroller::ResetAttackTimes(int tick) {
    // A tick of 0 or less leaves the former starting point in place.
    if (tick > 0) attackTimes = tick;
}

// Removes whatever tick holds keyName, which may be the healing one; LeaveHome and Recover rely on
// that.
void ZombieConTroller::StopAttack() {
    TimeManager::Instance().UnRegistTimeEvent(keyName);
}

void ZombieConTroller::PostStopAttack() {
    if (GetRoom()) EventManager::Instance().PostEvent(GameEventType::ZombieBossStopAttack, {room, 0, AttackerIsBoss});
}

void ZombieConTroller::DestroyDoor(const EventArgs& args) {
    if (!args.Is<std::string>(0) || OutOfAction()) return;
    Debugger::Log(fmt::format("The door of {} broke; the boss is at {}", args.Text(0), room));
    // The event goes out for any room's door; only the one of the boss's present room concerns it.
    if (!GetRoom() || args.Text(0) != room) return;

    // Trampling runs each frame alongside the walk that starts below, until KillRoom or the check
    // itself ends it.
    GameManager::Instance()->RegistUpdateEvent(ZDName, {this, &ZombieConTroller::CheckDestroyTower});
    StopAttack();
    // A miner who stands outside any room is chased in preference to the digging tower. That walk
    // passes no tower, so the boss's room stays the broken one and trampling goes on there.
    if (const Handle<PlayerController> user = Brennock::Instance()->player; user && !user->GetRoom()) {
        MoveToAttack(user->Object(), nullptr);
    } else if (const Handle<DiggingTower> digging = DiggingTowerOf(GetRoom())) {
        MoveToAttack(digging->Object(), digging);
    }
}

void ZombieConTroller::CheckDestroyTower() {
    const Handle<SceneObject> broken = GetRoom();
    if (!broken || OutOfAction()) return StopCheckDestroyTower();
    ZombieRules::Trample(broken, Position(), checkList);
}

void ZombieConTroller::StopCheckDestroyTower() {
    checkList.clear();
    GameManager::Instance()->UnRegistUpdateEvent(ZDName);
}

void ZombieConTroller::KillRoom(Handle<BaseTower> digging) {
    // Must end before AttackNext, which can set the next room at once: a check still running would
    // trample that room's towers while its door stands.
    StopCheckDestroyTower();
    // Kept in a local because after AttackNext GetRoom may already name the next room, while the
    // events and DestroyTower below mean this one.
    const Handle<SceneObject> killed = digging->Object().Parent();
    if (killed == Brennock::Instance()->GetPlayerRoom()) {
        AttackPlayer();
    } else {
        AttackNext();
    }
    EventManager::Instance().PostEvent(GameEventType::ZombieKillRobot, {killed->name});
    EventManager::Instance().PostEvent(GameEventType::DestroyRobotRoom, {killed->name});
    TowerManager::Instance().DestroyTower(killed, digging);
}

void ZombieConTroller::StartCheckPlayerPos() {
    GameManager::Instance()->RegistUpdateEvent(CheckPlayerName, {this, &ZombieConTroller::CheckPlayerPos});
}

void ZombieConTroller::StopCheckPlayerPos() {
    GameManager::Instance()->UnRegistUpdateEvent(CheckPlayerName);
}

void ZombieConTroller::CheckPlayerPos() {
    const Handle<PlayerController> user = Brennock::Instance()->player;
    // A miner inside a room is not caught this way, and the limit is exclusive: at a distance of
    // 1.4 it is caught, at 1.5 not yet.
    if (OutOfAction() || user->GetRoom() || Distance(Position(), user->Position()) >= CatchDistance) return;
    StopCheckPlayerPos();
    AttackPlayer();
}

void ZombieConTroller::AttackPlayer() {
    Brennock::Instance()->LoseAfterDeathCry();
}

void ZombieConTroller::StopZombie() {
    // Set before the callbacks are removed, so that one still called in this frame finds
    // OutOfAction true and does nothing.
    halted = true;
    UnRegist();
    SetTarget(nullptr);
    Stop();
}

// Reached from death, from StopZombie and again from OnDestroy, so it has to bear being run more
// than once.
void ZombieConTroller::UnRegist() {
    EventManager::Instance().UnRegisterEvent(GameEventType::DoorDestroy, {this, &ZombieConTroller::DestroyDoor});
    EventManager::Instance().UnRegisterEvent(GameEventType::GunAttack, {this, &ZombieConTroller::DecreaseBlood});
    StopAttack();
    trapHold.Stop();
    // At teardown the GameManager may be gone before the boss, and the removals below go through
    // its instance.
    if (!GameManager::Exist()) return;
    GameManager::Instance()->UnRegistUpdateEvent(keyName);
    StopCheckPlayerPos();
    StopCheckDestroyTower();
}

void ZombieConTroller::OnDestroy() {
    UnRegist();
    BaseCharacter::OnDestroy();
}

}  // namespace game
