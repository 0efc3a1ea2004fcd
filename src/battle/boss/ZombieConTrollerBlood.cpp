/*
 * Takes the boss from a wound to retreat, healing or death. Gun hits and thorns both pass through
 * TakeHarm, after which CheckBlood decides whether it goes home or dies. On the way home a trap
 * may hold it first; on arrival Recover heals it once a second until it is full and AttackNext
 * resumes the hunt. Death shuts down the callbacks, then runs the camera close-up, the death
 * animation and the win one after another.
 */
#include "battle/boss/ZombieConTroller.h"
#include "battle/camera/CamerManager.h"
#include "battle/characters/ZombieRules.h"
#include "battle/feedback/CountItem.h"
#include "battle/feedback/Progress.h"
#include "battle/feedback/SpineController.h"
#include "battle/map/MapManager.h"
#include "battle/map/ZombieHome.h"
#include "battle/match/Brennock.h"
#include "core/events/EventManager.h"
#include "core/sound/SoundManager.h"
#include "core/time/TimeManager.h"
#include "engine/navigation/PathFollower.h"
#include "engine/render/world/WorldText.h"
#include "towers/DoorTower.h"
#include "towers/TowerManager.h"
#include "towers/support/ThornTower.h"
#include "towers/support/TrapTower.h"

namespace game {
namespace {

constexpr float RetreatShare = 0.5f;
constexpr float HealShare = 0.3f;
constexpr int HitsToKillInvincible = 1000;
constexpr float TrapMissChance = 0.5f;
constexpr float SecondsFromFallToWin = 2.5f;

const AnimationAsk TrapShot{"shoot", "rigs/cast/boss_trap.json", "the net plays when a trap catches the boss"};

}  // namespace

int ZombieConTroller::GetMaxBlood() const {
    return zombieData->Hp;
}

void ZombieConTroller::DecreaseBlood(const EventArgs& args) {
    // The event must carry the harm, the kind of target and, at index 3, the type of tower that
    // fired; one of another shape is ignored, as is a hit on a ZombieSolider.
    if (!args.Holds<int, AttackObject>() || !args.Is<TowerType>(3)) return;
    if (args.Get<AttackObject>(1) == AttackObject::ZombieSolider) return;
    TakeHarm(args.Int(0), args.Get<TowerType>(3));
}

void ZombieConTroller::CheckThorn() {
    if (!m_attackTower.As<DoorTower>()) return;
    if (const auto thorns = TowerManager::Instance().GetTower<ThornTower>(GetRoom())) {
        // The thorns' result is a percentage of the boss's full blood, not of what is left: 25
        // against a maximum of 800 costs 200.
        TakeHarm(static_cast<int>(thorns->GetResult() / 100.0f * GetMaxBlood()), TowerType::ThornTower);
    }
}

void ZombieConTroller::TakeHarm(int harm, TowerType source) {
    BeAttack();
    ShowHarm(harm, source);
    // The number on screen is the full harm even when IsInvincible reduces the loss: with a
    // maximum of 5000, each hit then takes 5.
    const int lost = IsInvincible ? GetMaxBlood() / HitsToKillInvincible : harm;
    DecreaseBloodValue(lost);
    bloodProgress->DecreaseProgress(static_cast<float>(lost) / GetMaxBlood());
    CheckBlood();
}

void ZombieConTroller::ShowHarm(int harm, TowerType source) {
    harmItemController->PlayHarmEffect(harm, ZombieRules::HarmColor(source), true);
}

void ZombieConTroller::CheckBlood() {
    if (IsDeath) return;
    // Strictly below half: with a maximum of 1000 the boss stays at 500 and leaves at 499.
    // IsGoHome keeps further hits on the way from starting the retreat anew.
    if (blood < GetMaxBlood() * RetreatShare && !IsGoHome) {
        IsGoHome = true;
        StopAttack();
        MoveToHome(MapManager::Instance()->GetZombieHome(Object())->GetPos());
        PostStopAttack();
    }
    // Tested apart from the retreat, since one heavy hit can pass both limits; the retreat just
    // begun is then undone by ZombieDead.
    if (blood <= 0) ZombieDead();
}

void ZombieConTroller::MoveToHome(Handle<SceneObject> home) {
    const float held = CheckTrap();
    if (held <= 0) return WalkTo(home, {this, &ZombieConTroller::Recover});

    // The walk home waits for the release, but a broken door can start another walk during the
    // hold. Zero speed pins the boss in that case too, so the release restores the speed whether
    // or not it is still going home.
    aIPath->maxSpeed = 0;
    const auto release = [this, home] {
        ApplySpeed();
        // Its door may have broken meanwhile and called it back.
        if (IsGoHome) WalkTo(home, {this, &ZombieConTroller::Recover});
    };
    trapHold.Stop();
    trapHold = CallAfter(held, {this, release});
}

float ZombieConTroller::CheckTrap() {
    if (!m_attackTower) return 0;
    const auto trap = TowerManager::Instance().GetTower<TrapTower>(m_attackTower->Object().Parent());
    // Only a draw above 0.5 springs the trap. It is looked up in the room of the tower last
    // attacked, not at the boss's position.
    if (!trap || Random::Value() <= TrapMissChance) return 0;

    trapSpine->Object().SetPosition((FacesRight() ? pos2 : pos1)->Position());
    trap->PlayShootAnim();
    trapSpine->PlayAnim(TrapShot, false, 1);
    return trap->GetStopTime();
}

void ZombieConTroller::Recover() {
    healing = true;
    EventManager::Instance().PostEvent(GameEventType::ZombieRecover, {1});
    // Frees keyName for the healing tick registered below.
    StopAttack();
    const auto onTick = [this](int tick) {
        if (healing && (tick - recoverTimes) % TimeManager::TicksPerSecond == 0) RecoverTime();
    };
    // Registered before the first heal, which ends the ticks should it already fill the blood.
    ResetRecoverTimes(TimeManager::Instance().RegistTimeEvent(keyName, {this, onTick}));
    RecoverTime();
}

void ZombieConTroller::RecoverTime() {
    StopAnim();
    // Each heal adds 30% of the maximum, the first on arrival: a boss arriving at 45% has 75% at
    // once and is full a second later.
    AddBlood(GetRecoverBlood());
    if (blood < GetMaxBlood()) return;
    AttackNext();
    // MoveToAttack has already left home if AttackNext found a room; this call ends the healing
    // when it found none.
    LeaveHome();
}

void ZombieConTroller::LeaveHome() {
    // The flag is cleared as it is read, so repeated calls post one end of healing, and a boss
    // that was not healing keeps its attack tick.
    if (!std::exchange(healing, false)) return;
    StopAttack();
    EventManager::Instance().PostEvent(GameEventType::ZombieRecover, {0});
}

float ZombieConTroller::GetRecoverBlood() const {
    return GetMaxBlood() * HealShare;
}

void ZombieConTroller::ResetRecoverTimes(int tick) {
    if (tick > 0) recoverTimes = tick;
}

void ZombieConTroller::AddBlood(float value) {
    AddBloodValue(value);
    bloodProgress->AddProgress(value / GetMaxBlood());
}

void ZombieConTroller::ZombieDead() {
    if (IsDeath) return;
    // Set first, so that hits and callbacks set off by the steps below see a dead boss and a
    // second call returns at once.
    IsDeath = true;
    Stop();
    EventManager::Instance().PostEvent(GameEventType::ZombieDeath, {"ZombieDeath"});
    PostStopAttack();
    LeaveHome();
    UnRegist();
    TowerManager::Instance().StopAllAttackTower();
    CamerManager::Instance()->ZombieDeadCamAnim(Object(), {this, &ZombieConTroller::PlayDeath});
}

void ZombieConTroller::PlayDeath() {
    bloodProgress->Object().SetActive(false);
    levelText->Object().SetActive(false);
    PlayAnim(DeadName(zombieId), false, 1);
    SoundManager::Instance()->PlayBossDeathClip();
    // Counted from the fall, which follows the close-up's 1 second of delay and 1 of zoom, so the
    // win comes about 4.5 seconds after the killing hit.
    CallAfter(SecondsFromFallToWin, {this, [] { Brennock::Instance()->GameOver(true); }});
}

}  // namespace game
