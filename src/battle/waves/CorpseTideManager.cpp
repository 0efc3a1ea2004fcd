/*
 * Brings a wave's soldiers out of the pool and sends them against the occupied rooms.
 * CreateZombieSoldier prepares them hidden over several frames, ExecuteAttackBehavior deals them
 * out by room, and HandOut starts a routine for each birth point, which releases them through
 * LetOut. A soldier moves from m_timesSoldierList to queued to m_zombiesCtrl, and m_roomSoldierMap
 * lists it by room as well from HandOut on. The match may end during a wait, so the routines ask
 * MatchRuns again before they go on.
 */
#include "battle/waves/CorpseTideManager.h"

#include "battle/match/Brennock.h"
#include "battle/waves/ZombieSoldierController.h"
#include "core/pools/LightObjectPool.h"
#include "core/ui/UIManager.h"
#include "core/utils/Tools.h"
#include "screens/match/UIGame.h"
#include "screens/match/minimap/MiniMap.h"
#include "towers/DoorTower.h"
#include "towers/TowerManager.h"

namespace game {
namespace {

// Spreads the work of preparing a large wave, so that no single frame carries it all.
constexpr int PreparedPerFrame = 10;
constexpr float NeverRecycled = -1;

bool MatchRuns() {
    return Brennock::Instance() && Brennock::Instance()->m_gameStart;
}

// Empty for a character that is gone or has no room.
std::string RoomNameOf(const Handle<BaseCharacter>& character) {
    const Handle<SceneObject> room = character ? character->GetRoom() : nullptr;
    return room ? room->name : "";
}

// One room's share of a wave.
std::vector<int> KindsOf(const CorpseTide::Wave& rows) {
    std::vector<int> kinds;
    // A row of kind 5 with a count of 3 adds 5, 5, 5. The max turns a negative count into 0, which
    // would otherwise become a huge size in insert.
    for (const LevelEnemy::Row* row : rows) kinds.insert(kinds.end(), std::max(row->MaxNumberPer, 0), row->EnemyId);
    return kinds;
}

}  // namespace

std::string CorpseTideManager::SoldierPath(int kind) {
    return fmt::format("Assets/Asset/GameComn/Prefab/Zombie_{}.prefab", kind);
}

void CorpseTideManager::Initialize() {
    ZombieRoot();
}

// Made on first use, and again after Clear has destroyed it. It is inactive, so soldiers parked
// under it stay out of play.
Handle<SceneObject> CorpseTideManager::ZombieRoot() {
    if (!m_zombieRoot) {
        m_zombieRoot = Scene::Create("[CorpseTideManager] SoldierPool");
        m_zombieRoot->SetActive(false);
        m_zombieRoot->KeepAcrossScenes();
    }
    return m_zombieRoot;
}

// The arguments are taken by value because the routine runs on for several frames after the caller
// has returned.
Routine CorpseTideManager::CreateZombieSoldier(Handle<SceneObject> parent, std::vector<SoliderBirthPos> birthList,
                                               Characters characters, CorpseTide::Wave datas) {
    if (!MatchRuns()) co_return;
    m_soldierParent = parent;
    // Left by a wave that this one has cut short.
    GiveBack(m_timesSoldierList);

    std::vector<int> kinds = KindsOf(datas);
    Tools::RandomList(kinds);
    const std::size_t rooms =
        std::ranges::count_if(characters, [](const auto& one) { return !RoomNameOf(one).empty(); });
    // Each pass through kinds is one room's full share. With 3 occupied rooms and 7 kinds, 21
    // soldiers are prepared, with a pause before the 10th and the 20th.
    for (std::size_t i = 0; i < rooms * kinds.size(); ++i) {
        if ((i + 1) % PreparedPerFrame == 0) co_await NextFrame();
        if (!MatchRuns()) co_return;
        Prepare(kinds[i % kinds.size()]);
    }
    co_await NextFrame();
    ExecuteAttackBehavior(birthList, characters, datas);
}

void CorpseTideManager::Prepare(int kind) {
    const Handle<SceneObject> object =
        LightObjectPool::Instance().ApplyAsset(SoldierPath(kind), NeverRecycled, ZombieRoot(), true);
    // A soldier that the pool cannot supply is left out, so the list may be shorter than planned.
    if (!object) return;
    const Handle<ZombieSoldierController> soldier = object->Get<ZombieSoldierController>();
    soldier->zombieId = kind;
    soldier->CloseRVO();
    object->SetActive(false);
    m_timesSoldierList.push_back(soldier);
}

void CorpseTideManager::ExecuteAttackBehavior(const std::vector<SoliderBirthPos>& birthList,
                                              const Characters& characters, const CorpseTide::Wave& datas) {
    // Only the number counts here, so it does not matter that the list of kinds was shuffled
    // before the soldiers were prepared.
    const std::size_t perRoom = KindsOf(datas).size();
    for (const SoliderBirthPos& group : birthList) {
        if (!MatchRuns() || m_timesSoldierList.empty()) break;
        const bool served = std::ranges::any_of(characters, [&](const auto& character) {
            const std::string room = RoomNameOf(character);
            return !room.empty() && group.attackRoomName.find(room) != std::string::npos;
        });
        if (!served) continue;

        // The min keeps the range inside the list when fewer soldiers were prepared than the
        // shares call for.
        const auto end = m_timesSoldierList.begin() + std::min(perRoom, m_timesSoldierList.size());
        Soldiers share(m_timesSoldierList.begin(), end);
        m_timesSoldierList.erase(m_timesSoldierList.begin(), end);
        // Here the room's name must match in full. Without such a character, or without birth
        // points, the share goes back to the pool.
        const auto digger = std::ranges::find(characters, group.attackRoomName, RoomNameOf);
        if (digger != characters.end() && !group.pos.empty()) {
            HandOut(share, group, *digger);
        } else {
            GiveBack(share);
        }
    }
    // Whatever no group took is returned, which also covers a match that ended before the dealing.
    GiveBack(m_timesSoldierList);
}

// The birth points take turns, so that the group as a whole sends one soldier at every interval.
void CorpseTideManager::HandOut(const Soldiers& soldiers, const SoliderBirthPos& group,
                                Handle<BaseCharacter> character) {
    // Owns the routines started below; dropping it in RecycleAllZombieSolider stops those still
    // waiting.
    if (!lettingOut) lettingOut = std::make_unique<Tracked>();
    // Keeps hold of soldiers that are still waiting, so they can be given back even when their
    // routine is stopped.
    queued.insert(queued.end(), soldiers.begin(), soldiers.end());
    AddRoomSoldierMap(soldiers, group.attackRoomName);

    const float interval = Brennock::Instance()->mapBg->soliderIntervals;
    const std::size_t points = group.pos.size();
    auto next = soldiers.begin();
    for (std::size_t point = 0; point < points; ++point) {
        const auto first = next;
        // The remainder goes to the first points: 7 soldiers at 3 points are split 3, 2, 2.
        next += soldiers.size() / points + (point < soldiers.size() % points ? 1 : 0);
        // With an interval of 0.5 and 3 points, the first point releases at 0, 1.5 and 3, the
        // second at 0.5 and 2, the third at 1 and 2.5, which makes one soldier every 0.5 seconds.
        StartRoutine(lettingOut.get(), RandomCreateSoldier({first, next}, group.pos[point]->Position(), character,
                                                           interval * point, interval * points));
    }
}

Routine CorpseTideManager::RandomCreateSoldier(Soldiers soldiers, Vec2 birthPos, Handle<BaseCharacter> character,
                                               float firstWaitTime, float everyWaitTime) {
    if (!MatchRuns()) co_return;
    // Noted before the wait, since the character may have lost its room by the time a soldier
    // comes out.
    const std::string roomName = RoomNameOf(character);
    const std::vector<Vec2> points = GetRandomBirthPoint(birthPos, soldiers.size());
    co_await Seconds(firstWaitTime);
    for (std::size_t i = 0; i < soldiers.size() && MatchRuns(); ++i) {
        // Leaves queued before it joins m_zombiesCtrl, so that a full recycle does not give it
        // back twice. A soldier that is gone is skipped, but its interval still passes and the
        // rhythm holds.
        std::erase(queued, soldiers[i]);
        if (soldiers[i]) LetOut(*soldiers[i], points[i], character, roomName);
        co_await Seconds(everyWaitTime);
    }
}

void CorpseTideManager::LetOut(ZombieSoldierController& soldier, Vec2 point, Handle<BaseCharacter> character,
                               const std::string& roomName) {
    SceneObject& object = soldier.Object();
    // Has to leave the inactive root to become active, and it is placed before it is switched on
    // so that it does not appear at its old position.
    object.SetParent(m_soldierParent);
    soldier.OpenRVO();
    object.SetPosition(point);
    object.SetActive(true);
    m_zombiesCtrl.emplace_back(soldier);
    soldier.Init(fmt::format("({:.2f}, {:.2f})", point.x, point.y), soldier.zombieId);
    // Only a soldier with a room looks for another, and this one's may have fallen while it waited.
    soldier.room = roomName;

    // Asked for again, as the wait may have changed it. The soldier goes for the room's door,
    // without one for the character itself, and without a character for a target of its own
    // choice.
    const Handle<SceneObject> room = character ? character->GetRoom() : nullptr;
    if (const Handle<DoorTower> door = TowerManager::Instance().GetTower<DoorTower>(room)) {
        soldier.OnAttack(door->GetSoldierAttackPos(), door, false);
    } else if (character) {
        soldier.OnAttack(character->Object(), nullptr, false);
    } else {
        soldier.ChooseNextTarget();
    }
    CreateMiniMapPoint(soldier);
}

// Null for an empty name or a room that never had soldiers. A room whose soldiers are all gone
// gives an empty list instead.
const CorpseTideManager::Soldiers* CorpseTideManager::GetRoomSoldiers(const std::string& roomName) const {
    const auto found = m_roomSoldierMap.find(roomName);
    return roomName.empty() || found == m_roomSoldierMap.end() ? nullptr : &found->second;
}

void CorpseTideManager::AddRoomSoldierMap(const Soldiers& soldiers, const std::string& roomName) {
    std::ranges::copy(soldiers, std::back_inserter(m_roomSoldierMap[roomName]));
}

void CorpseTideManager::RemoveRoomSoldier(const std::string& roomName, Handle<ZombieSoldierController> soldier) {
    // The check comes first because indexing the map would add an entry for an unknown room.
    if (GetRoomSoldiers(roomName)) std::erase(m_roomSoldierMap[roomName], soldier);
}

// Empties only the room's list; the soldiers stay in m_zombiesCtrl and remain in play.
void CorpseTideManager::RemoveRoomAllZombieSoldier(const std::string& roomName) {
    if (GetRoomSoldiers(roomName)) m_roomSoldierMap[roomName].clear();
}

void CorpseTideManager::RecycleZombieSoldider(Handle<ZombieSoldierController> soldier) {
    // Done even for a null handle, so that soldiers already destroyed do not linger in the list.
    std::erase(m_zombiesCtrl, soldier);
    if (!soldier) return;
    RemoveRoomSoldier(soldier->room, soldier);
    soldier->Release();
    soldier->CloseRVO();
    LightObjectPool::Instance().RecyleAsset(soldier->Object());
    // Tested again because the object may not survive its return to the pool.
    if (!soldier) return;
    soldier->Object().SetPosition({0, 0});
    soldier->Object().SetParent(ZombieRoot());
}

void CorpseTideManager::GiveBack(Soldiers& soldiers) {
    // The list is emptied first and a copy is walked, because RecycleZombieSoldider erases from
    // m_zombiesCtrl, which may be the very list passed in.
    const Soldiers leaving = std::exchange(soldiers, {});
    for (auto soldier = leaving.rbegin(); soldier != leaving.rend(); ++soldier) RecycleZombieSoldider(*soldier);
}

void CorpseTideManager::RecycleAllZombieSolider() {
    // The routines stop first, so none can release a soldier while the lists are being emptied.
    // The three lists together cover the prepared, the waiting and the released.
    lettingOut.reset();
    m_roomSoldierMap.clear();
    GiveBack(m_zombiesCtrl);
    GiveBack(queued);
    GiveBack(m_timesSoldierList);
}

// Forgets the released soldiers without recycling them, and destroys the root together with those
// parked under it.
void CorpseTideManager::Clear() {
    m_zombiesCtrl.clear();
    if (m_zombieRoot) m_zombieRoot->Destroy();
}

void CorpseTideManager::CreateMiniMapPoint(Handle<ZombieSoldierController> soldier) {
    // Looked up only while the handle is empty, so a new screen is found once the old one is gone.
    // Without a screen no point is drawn.
    if (!uiGame) uiGame = UIManager::Instance()->GetViewInstance<UIGame>();
    if (uiGame) uiGame->miniMap->AppearsZombieSoldier(soldier);
}

// Gives every soldier the birth point itself, with no scatter.
std::vector<Vec2> CorpseTideManager::GetRandomBirthPoint(Vec2 birth, int count) {
    return std::vector<Vec2>(count, birth);
}

}  // namespace game
