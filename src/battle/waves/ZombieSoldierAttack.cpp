/*
 * Drives a soldier from one goal to the next. OnAttack takes a target and a tower, sets the
 * soldier walking and registers CheckStop, which on arrival runs the `m_moveEnd` chosen for that
 * tower: beating on the door, or bringing down the room at its digging tower. A broken door leads
 * back to OnAttack for what lies behind it, a fallen room to ChooseNextTarget. `m_name` keys the
 * arrival check and the door blows, `ZSDName` the trampling, which can so run on beside them.
 */
#include "battle/boss/ZombieConTroller.h"
#include "battle/characters/KelmAIPath.h"
#include "battle/characters/PlayerController.h"
#include "battle/characters/ZombieRules.h"
#include "battle/match/Brennock.h"
#include "battle/waves/CorpseTideManager.h"
#include "battle/waves/ZombieSoldierController.h"
#include "core/events/EventManager.h"
#include "core/sound/SoundManager.h"
#include "core/startup/GameManager.h"
#include "core/time/TimeManager.h"
#include "engine/navigation/DestinationSetter.h"
#include "towers/DiggingTower.h"
#include "towers/DoorTower.h"
#include "towers/TowerManager.h"

namespace game {
namespace {

// The two reaches are measured to different points: this one to the door's attack point on the
// soldier's side, the next to the target itself. At a distance of 0.5 a soldier stops for a door
// but walks on towards a digging tower.
constexpr float DoorReach = 0.8f;
constexpr float DiggingReach = 0.4f;
constexpr int AttackerIsSoldier = 1;

template <class Tower>
Handle<Tower> FirstIn(Handle<SceneObject> room) {
    return TowerManager::Instance().GetTower<Tower>(room);
}

}  // namespace

void ZombieSoldierController::OnAttack(Handle<SceneObject> target, Handle<BaseTower> tower, bool updateDestination) {
    if (!life || !Brennock::Instance()->m_gameStart) return;
    // Back from a knock-back it keeps its rhythm, but it never beats on a door from afar.
    if (tower != m_tower) TimeManager::Instance().UnRegistTimeEvent(m_name);
    // Assigned only now, as the line above compares the new tower with the old one.
    m_tower = tower;
    SetTarget(target, updateDestination);
    StartMove();

    // Without a tower `m_moveEnd` keeps its old value, but CheckStop turns to ChooseNextTarget
    // before it could run it.
    if (!tower) {
        ChooseNextTarget();
    } else {
        JoinRoom(tower->Object().Parent()->name);
        if (const auto door = FirstIn<DoorTower>(GetRoom())) m_doorDirection = door->GetDoorDirection();
        if (tower->towerType == TowerType::DoorTower) {
            m_aiPath->SetAttackTarget(SoliderAttackTarget::Door);
            m_moveEnd = {this, &ZombieSoldierController::OnAttackDoor};
        } else {
            m_aiPath->SetAttackTarget(SoliderAttackTarget::Digging);
            // The tower is captured by value, so the arrival deals with the tower this walk was
            // begun for.
            m_moveEnd = {this, [this, tower] { OnAttackPlayer(tower); }};
        }
    }
    GameManager::Instance()->RegistUpdateEvent(m_name, {life.get(), [this] { CheckStop(); }});
}

// EnableMove gives back the speed that CheckStop or a door contact set to zero; without it a
// soldier sent on from a door would stand still.
void ZombieSoldierController::SetTarget(Handle<SceneObject> target, bool updateDestination) {
    m_target = target;
    m_destinationSetter->target = target;
    if (updateDestination) m_aiPath->SearchPath();
    EnableMove(true);
}

void ZombieSoldierController::StartMove() {
    m_aiPath->SetEnabled(true);
    PlayAnim(WalkName(zombieId), true, 1);
}

// It counts among the attackers of one room at a time, whose alarm ends with the last of them.
void ZombieSoldierController::JoinRoom(const std::string& roomName) {
    CorpseTideManager& waves = CorpseTideManager::Instance();
    const auto* listed = waves.GetRoomSoldiers(roomName);
    // The name alone is not enough: OnAttackNextOne has the room's attackers removed while `room`
    // keeps its name, and then the soldier must be listed again.
    if (room == roomName && listed && std::count(listed->begin(), listed->end(), this) > 0) return;
    waves.RemoveRoomSoldier(room, this);
    room = roomName;
    waves.AddRoomSoldierMap({this}, room);
}

// Zero speed leaves the path component enabled, while Stop switches it off. CheckStop does both,
// so setting out again takes StartMove as well as this.
void ZombieSoldierController::EnableMove(bool enabled) {
    m_aiPath->maxSpeed = enabled ? Seppd : 0;
    m_aiPath->canMove = m_aiPath->canSearch = enabled;
}

// The path component is looked up in Init, so it can still be null here.
void ZombieSoldierController::Stop() {
    if (m_aiPath) m_aiPath->SetEnabled(false);
}

// A door that it only brushes on its way to another must not hold it.
void ZombieSoldierController::OnContactEnter(const Contact& contact) {
    if (!m_aiPath || !contact.other || contact.other->name.find("DoorTower") == std::string::npos) return;
    // While it has no tower, any door holds it.
    if (m_tower && contact.other != &m_tower->Object()) return;
    blockingDoor = contact.other;
    m_aiPath->maxSpeed = 0;
}

void ZombieSoldierController::OnContactExit(const Contact& contact) {
    // Doors that OnContactEnter passed over were not stored, so leaving one of them does not give
    // back the speed while another still blocks.
    if (contact.other != blockingDoor) return;
    blockingDoor = nullptr;
    m_aiPath->maxSpeed = Seppd;
}

void ZombieSoldierController::CheckStop() {
    if (!m_target || !m_tower) return ChooseNextTarget();
    const Handle<DoorTower> door = m_tower.As<DoorTower>();
    const Handle<SceneObject> anchor = door ? door->GetAttackTrans(m_doorDirection) : m_target;
    if (Distance(anchor->Position(), Position()) > (door ? DoorReach : DiggingReach)) return;

    // Unregistered before the callback, so that one walk arrives once and `m_moveEnd` is free to
    // begin the next.
    GameManager::Instance()->UnRegistUpdateEvent(m_name);
    Stop();
    EnableMove(false);
    m_moveEnd();
}

void ZombieSoldierController::OnAttackDoor() {
    if (!m_tower) return;
    // A positive result becomes the tick that HitDoor counts from; otherwise ResetTimes leaves the
    // old one, and the blows keep their beat.
    ResetTimes(TimeManager::Instance().RegistTimeEvent(m_name, {life.get(), [this](int tick) { HitDoor(tick); }}));
}

void ZombieSoldierController::ResetTimes(int tick) {
    if (tick > 0) times = tick;
}

void ZombieSoldierController::HitDoor(int tick) {
    // Another soldier may have broken the door earlier in this very tick.
    if (!zombieData || !m_tower.As<DoorTower>()) return;
    // AttackSpeed is the number of seconds between blows, so a higher value is slower. With 2 and
    // `times` at 100, blows fall at tick 100, then at 100 plus 2, 4, 6 times TicksPerSecond. The
    // minimum of 1 keeps a zero in the table from dividing by zero.
    if ((tick - times) % (std::max(zombieData->AttackSpeed, 1) * TimeManager::TicksPerSecond) != 0) return;
    SoundManager::Instance()->PlaySoliderAttackDoorClip();
    EventManager::Instance().PostEvent(GameEventType::ZombieAttack, {room, zombieData->Harm, AttackerIsSoldier});
}

// The type is checked before the text is read, and the room object must still be there, not just
// its name.
bool ZombieSoldierController::NamesOwnRoom(const EventArgs& args) const {
    return args.Is<std::string>(0) && args.Text(0) == room && GetRoom();
}

// Soldiers hear of doors broken elsewhere too, hence the check of the room.
void ZombieSoldierController::DestroyDoor(const EventArgs& args) {
    if (!NamesOwnRoom(args)) return;
    GameManager::Instance()->RegistUpdateEvent(ZSDName, {life.get(), [this] { UpdateDestroyTower(); }});
    TimeManager::Instance().UnRegistTimeEvent(m_name);

    const Handle<PlayerController> player = Brennock::Instance()->player;
    // A player outside any room is followed without a tower, and OnAttack looks for a room at the
    // same time.
    if (player && !player->GetRoom()) return OnAttack(player->Object(), nullptr, false);
    if (const auto digging = FirstIn<DiggingTower>(GetRoom())) OnAttack(digging->Object(), digging, true);
}

void ZombieSoldierController::UpdateDestroyTower() {
    const Handle<SceneObject> inside = GetRoom();
    // The check ends itself once the room is gone.
    if (!inside) return UnLoadZombieSoldierEvent();
    ZombieRules::Trample(inside, Position(), m_corruptedTowerList);
}

void ZombieSoldierController::UnLoadZombieSoldierEvent() {
    m_corruptedTowerList.clear();
    // The manager may already be gone when this is reached from OnDestroy.
    if (const auto game = GameManager::Instance()) game->UnRegistUpdateEvent(ZSDName);
}

void ZombieSoldierController::OnAttackPlayer(Handle<BaseTower> tower) {
    StopUpdateCorruptedTower();
    const Handle<SceneObject> usersRoom = Brennock::Instance()->GetPlayerRoom();
    // Without a room of the player's nothing below happens, and the tower stays.
    if (!usersRoom) return;
    // The player's own digging tower loses the match; any other only sends the soldier on. Both
    // cases go on to destroy the room below.
    if (tower && FirstIn<DiggingTower>(usersRoom) == tower) {
        Brennock::Instance()->LoseAfterDeathCry();
    } else {
        ChooseNextTarget();
    }
    if (!tower) return;

    const Handle<SceneObject> fallen = tower->Object().Parent();
    // A copy of the name, which the events need and which does not depend on the room object.
    const std::string roomName = fallen->name;
    EventManager::Instance().PostEvent(GameEventType::DestroyRobotRoom, {roomName});
    EventManager::Instance().PostEvent(GameEventType::ZombieKillRobot, {roomName});
    TowerManager::Instance().DestroyTower(fallen, tower);
}

void ZombieSoldierController::KillRobot(const EventArgs& args) {
    if (NamesOwnRoom(args)) ChooseNextTarget();
}

void ZombieSoldierController::ChooseNextTarget() {
    if (life) StartRoutine(life.get(), OnAttackNextOne());
}

Routine ZombieSoldierController::OnAttackNextOne() {
    if (!GetRoom()) co_return;
    const Goal goal = GetAttackTarget();
    if (!goal.target || !goal.tower) co_return;
    const Handle<ZombieConTroller> boss = Brennock::Instance()->zombie;
    // Clears the list before the wait, so that OnAttack, through JoinRoom, enters the soldier
    // afresh afterwards. The other way round would strike it off again.
    if (boss && boss->GetRoom()) CorpseTideManager::Instance().RemoveRoomAllZombieSoldier(room);
    co_await NextFrame();
    OnAttack(goal.target, goal.tower, true);
}

// The boss's next room comes first, the player's is the fallback. A door that still stands is the
// goal before the digging tower behind it; with neither room the goal is empty and the routine
// ends.
ZombieSoldierController::Goal ZombieSoldierController::GetAttackTarget() const {
    Handle<DiggingTower> digging = Brennock::Instance()->GetZombieSoliderNextAttackTarget();
    if (!digging) digging = FirstIn<DiggingTower>(Brennock::Instance()->GetPlayerRoom());
    if (!digging) return {};
    if (const Handle<DoorTower> door = digging->GetDoor()) return {door->GetAttackPos(), door};
    return {digging->Object(), digging};
}

}  // namespace game
