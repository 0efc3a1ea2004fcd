/*
 * Runs a computer-played miner from its setup to its death. Init has to come before SetRoomNum,
 * because it finds the path components and clears m_moveEnd, which heading for a room sets. The
 * walk starts once the skeleton has loaded, while a frame callback watches the race for the room;
 * losing it leads back through SetRoomNum with a spare room. StopMove settles the robot and then
 * runs m_moveEnd, which begins the strategy. The purse and the lists of towers are kept here for
 * that strategy to use.
 */
#include "battle/characters/RobotController.h"
#include "battle/characters/MinerRole.h"

#include "battle/characters/DeathCry.h"
#include "battle/characters/PlayerController.h"
#include "battle/feedback/Progress.h"
#include "battle/feedback/SpineController.h"
#include "battle/map/MapManager.h"
#include "battle/match/Brennock.h"
#include "core/debug/Debugger.h"
#include "core/events/EventManager.h"
#include "core/sound/SoundManager.h"
#include "core/startup/GameManager.h"
#include "core/time/UniqueName.h"
#include "data/DataManager.h"
#include "engine/navigation/DestinationSetter.h"
#include "engine/navigation/PathFollower.h"
#include "robots/BaseRobotAI.h"
#include "robots/RobotAIHelper.h"
#include "robots/machine/CFSM.h"
#include "towers/DiggingTower.h"
#include "towers/DoorTower.h"
#include "towers/TowerManager.h"

namespace game {
namespace {

// World units a second for each point of a character's AiSpeed.
constexpr float SpeedPerPoint = 0.4f;

}  // namespace

RobotController::RobotController() = default;
RobotController::~RobotController() = default;

void RobotController::SetCharachterType() {
    characterType = CharacterType::Robot;
    robotAI = RobotAIHelper::Instance().GetRobotAI();
    cFSM = std::make_unique<CFSM>();
    cFSM->SetCustomData(Handle<RobotController>(this));
    robotAI->Init(*cFSM);
}

void RobotController::Init(const std::string& name) {
    BaseCharacter::Init(name);
    m_ownTowers.clear();
    m_canBuilds.clear();
    m_startDigging = m_autoBuildRepair = m_isDeath = false;
    m_targetPos = {0, 0};
    m_moveEnd = {};
    m_aiPath = Object().Get<PathFollower>();
    m_destinationSetter = Object().Get<DestinationSetter>();
    m_distance = NoDistance;
    // Has to be set before the registration below, since UpdateEvent and OnDisable unregister by
    // this same name.
    m_name = UniqueName(name);
    InitData();
    // The path follower stays off until StartMove, so the robot stands idle until it has somewhere
    // to go.
    PathfindingEnable(false);
    PlayCurrentAnimation(IdleName);
    GameManager::Instance()->RegistUpdateEvent(m_name, {this, &RobotController::UpdateEvent});
    EventManager::Instance().RegisterEvent(GameEventType::DestroyRobotRoom, {this, &RobotController::DestroyRobotRoom});
}

void RobotController::InitData() {
    // Raised before the load is asked for. If the callback ran at once, raising the flag
    // afterwards would leave StartMove waiting for good.
    changeSpine = true;
    m_charecterData = &MinerRole(m_playerInfo.RoleId);
    SetSpeed();
    spineController->ChangeSkeleton(m_charecterData->ResSpine, {this, [this] { changeSpine = false; }});
}

void RobotController::SetSpeed() {
    m_speed = m_charecterData->AiSpeed;
    // An AiSpeed of 5 gives 2 world units a second.
    m_aiPath->maxSpeed = m_speed * SpeedPerPoint;
}

void RobotController::PathfindingEnable(bool on) {
    m_aiPath->SetEnabled(on);
}

void RobotController::PlayCurrentAnimation(const AnimationAsk& animation) {
    PlayAnim(animation(m_charecterData->ResSpine), true, 1);
}

void RobotController::SetRoomNum(const std::string& roomName, SpareRooms restRooms, bool searchAgain) {
    Debugger::Log("roomName " + roomName);
    m_restRooms = std::move(restRooms);
    const TowerManager& towers = TowerManager::Instance();
    m_tuple = {towers.GetRoom(roomName), towers.GetTower<DiggingTower>(roomName)};
    // A room without a digging tower gives nothing to walk to, and UpdateEvent then returns early
    // as well.
    if (m_tuple.second) SetDestination(m_tuple.second, searchAgain);
}

void RobotController::SetDestination(Handle<DiggingTower> tower, bool searchAgain) {
    m_destinationSetter->target = tower->Object();
    if (searchAgain) m_aiPath->SearchPath();
    m_targetPos = tower->Position();
    m_moveEnd = {this, &RobotController::BeginStrategy};
    // A start that still waits for the skeleton is dropped, so that a change of room does not
    // leave two of them running.
    settingOut.Stop();
    settingOut = StartRoutine(this, StartMove());
}

Routine RobotController::StartMove() {
    co_await Until([this] { return !changeSpine; });
    PathfindingEnable(true);
    PlayCurrentAnimation(WalkName);
    // The robot may already be walking to an earlier room, so its footsteps are stopped before
    // they start again.
    SoundManager::Instance()->StopWalkClip(m_name);
    SoundManager::Instance()->PlayWalkClip(m_name);
}

// The race for the room: once somebody digs there, whoever stands nearer to the tower has won it.
void RobotController::UpdateEvent() {
    const Handle<DiggingTower> tower = m_tuple.second;
    if (!tower || m_startDigging) return;
    m_distance = Distance(Position(), tower->Position());
    if (!tower->GameStart) return;

    const Vec2 user = Brennock::Instance()->player->Position();
    // A robot that is already bound to a room digs at once. Otherwise it must be strictly nearer
    // than the user: 3 against 4 wins, 4 against 4 does not.
    if (GetRoom() || m_distance < Distance(user, tower->Position())) {
        m_startDigging = true;
        // The race is decided, so there is nothing left to look at each frame.
        GameManager::Instance()->UnRegistUpdateEvent(m_name);
        PathfindingEnable(false);
        PlayCurrentAnimation(DigName);
    } else if (m_restRooms && !m_restRooms->empty()) {
        // The list is shared by the robots, so erasing the drawn room keeps the others from
        // drawing it too. The name is copied first because the erase invalidates the iterator.
        const auto drawn = m_restRooms->begin() + Random::Range(0, static_cast<int>(m_restRooms->size()));
        const std::string spare = *drawn;
        m_restRooms->erase(drawn);
        // The next frame judges the new room in the same way, so a robot can go through several
        // spares until it wins one or the list is empty.
        SetRoomNum(spare, m_restRooms, false);
    }
}

void RobotController::StopMove(Vec2 stopPos) {
    // A start that still waits for the skeleton would switch the pathfinding and the footsteps on
    // again after the robot has settled.
    settingOut.Stop();
    PathfindingEnable(false);
    // Settle faces the robot right and then moves it to stopPos. With the turning still on, that
    // jump would count as a step and could face it left.
    UnRegistRotation();
    StartRoutine(this, Settle(stopPos));
}

Routine RobotController::Settle(Vec2 stopPos) {
    co_await NextFrame();
    FaceRight(true);
    Object().SetPosition(stopPos);
    PlayCurrentAnimation(DigName);
    SoundManager::Instance()->StopWalkClip(m_name);
    // The callback is taken out before it runs, so a second StopMove finds it empty and does not
    // begin the strategy again.
    if (const Callback<> arrived = std::exchange(m_moveEnd, {})) arrived();
}

void RobotController::BeginStrategy() {
    m_autoBuildRepair = true;
    if (robotAI) robotAI->onBegin(*cFSM);
}

void RobotController::OnBloodChanged() {
    if (!m_blood) return;
    // 25 of 50 blood shows the bar half full; at 50 of 50 the share is 1 and the bar is hidden.
    const float share = blood / static_cast<float>(GetMaxBlood());
    m_blood->Object().SetActive(share < 1);
    m_blood->SetProgress(share);
}

// Asks the map afresh and returns a reference to the member, so a later call changes the list that
// an earlier caller still holds.
const std::vector<Vec2>& RobotController::GetCanBuilds() {
    m_canBuilds = MapManager::Instance()->GetCanBuild(GetRoom());
    return m_canBuilds;
}

void RobotController::OnUpdate() {
    if (robotAI) robotAI->Tick(Time::Delta());
}

void RobotController::DestroyRobotRoom(const EventArgs& args) {
    // Each robot registers for this event, so the room name decides which of them dies. A robot
    // without a room ignores it.
    if (args.size() != 1 || !args.Is<std::string>(0) || !GetRoom() || args.Text(0) != room) return;
    m_isDeath = true;
    Brennock::Instance()->RemoveRobots(this);
    PlayDeathCry(m_playerInfo);
    Object().Destroy();
}

void RobotController::OnDisable() {
    // The callbacks registered in Init point at this robot, and its footsteps loop, so all of them
    // have to end with it. Two of the managers may already be gone at shutdown.
    if (GameManager::Exist()) GameManager::Instance()->UnRegistUpdateEvent(m_name);
    if (SoundManager::Exist()) SoundManager::Instance()->StopWalkClip(m_name);
    EventManager::Instance().UnRegisterEvent(GameEventType::DestroyRobotRoom,
                                             {this, &RobotController::DestroyRobotRoom});
}

bool RobotController::isResourceEnough(const Pay& price) const {
    // A currency that the price does not contain is not checked. Having exactly enough will do: 75
    // coins meet a price of 75 but not one of 76.
    return (!price.Contains(Pay::CoinId) || price.Coins() <= m_coins) &&
           (!price.Contains(Pay::ElectricId) || price.Electric() <= m_electric);
}

void RobotController::CostResources(const Pay& price) {
    ReduceCoin(price.Coins());
    ReduceElectric(price.Electric());
}

void RobotController::CreateBuilding(TowerType type, Callback<Handle<SceneObject>> onCreated) {
    // A kind without a factory of its name builds nothing.
    TowerManager::Instance().CreateByName(fmt::format("Create{}", ToString(type)), GetRoom(), std::move(onCreated));
}

void RobotController::BuildTower(Handle<BaseTower> tower) {
    m_ownTowers[tower->towerType].push_back(tower);
}

void RobotController::RemoveTower(Handle<BaseTower> tower) {
    // Looks through the lists of all kinds; a tower that was not recorded changes nothing.
    for (auto& [type, towers] : m_ownTowers) std::erase(towers, tower);
}

RobotController::Towers RobotController::GetTowers(TowerType type) {
    Towers towers;
    // The digging tower and the door come from the room itself, the other kinds from what
    // BuildTower recorded.
    if (type == TowerType::DigTower) {
        towers.push_back(GetDiggingTower());
    } else if (type == TowerType::DoorTower) {
        towers.push_back(GetDoor());
    } else if (const auto own = m_ownTowers.find(type); own != m_ownTowers.end()) {
        towers = own->second;
    }
    // Drops empty handles, such as that of a door that was not found. The level filters below read
    // through each handle that is left.
    std::erase_if(towers, [](const auto& tower) { return !tower; });
    return towers;
}

RobotController::Towers RobotController::GetTowers(TowerType type, int levelLessThan) {
    Towers towers = GetTowers(type);
    // The limit itself is excluded: with 3, towers of levels 1 and 2 stay.
    std::erase_if(towers, [&](const auto& tower) { return tower->level >= levelLessThan; });
    return towers;
}

bool RobotController::ContainTower(TowerType type, int minLevel) {
    // Here the limit is included: with 3, a tower of level 3 counts.
    return std::ranges::any_of(GetTowers(type), [&](const auto& tower) { return tower->level >= minLevel; });
}

bool RobotController::ContainTower(Handle<BaseTower> tower) {
    return tower && std::ranges::count(GetTowers(tower->towerType), tower) > 0;
}

Handle<DoorTower> RobotController::GetDoor() {
    // Kept once found. A miss is not remembered, so the next call looks again.
    if (!doorTower) doorTower = TowerManager::Instance().GetTower<DoorTower>(GetRoom());
    return doorTower;
}

Handle<DiggingTower> RobotController::GetDiggingTower() {
    if (!diggingTower) diggingTower = TowerManager::Instance().GetTower<DiggingTower>(GetRoom());
    return diggingTower;
}

}  // namespace game
