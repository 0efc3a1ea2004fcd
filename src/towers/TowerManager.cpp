/*
 * Keeps the towers of each room in the order they were added, and answers questions about levels,
 * cells and prices from those lists. Create hands a type's prefab path to the asynchronous Load;
 * when the object arrives, the caller's callback gets it first, and only then does RoomAddTower
 * list it. Rooms and towers are held as handles that can turn null, so the lookups skip dead ones,
 * except GetRoomAllTowers, which returns its list as stored. The upgrade check reads the user's
 * room through HighestLevel.
 */
#include "towers/TowerManager.h"

#include "battle/match/Brennock.h"
#include "core/assets/AssetManager.h"
#include "core/startup/GameManager.h"
#include "data/DataManager.h"
#include "data/PlayerDataManager.h"
#include "towers/DiggingTower.h"
#include "towers/DoorTower.h"
#include "towers/attack/GunTower.h"
#include "towers/producers/ATMTower.h"
#include "towers/producers/GeneratorTower.h"
#include "towers/support/RefrigeratorTower.h"
#include "towers/support/RepairStationTower.h"
#include "towers/support/ThornTower.h"
#include "towers/support/TrapTower.h"

namespace game {

namespace {

// How near a position must be to a cell's centre to mean that cell.
constexpr float SameCellDistance = 0.1f;

// A null room matches nothing. Without that test it could match an entry whose room has since been
// destroyed, as that handle is null too.
auto FindRoom(auto& rooms, TowerManager::Room room) {
    return std::ranges::find_if(rooms, [&](const auto& entry) { return room && entry.first == room; });
}

}  // namespace

void TowerManager::Initialize() {
    m_types = {{typeid(DiggingTower), TowerType::DigTower},
               {typeid(GeneratorTower), TowerType::GeneratorTower},
               {typeid(ATMTower), TowerType::ATMTower},
               {typeid(DoorTower), TowerType::DoorTower},
               {typeid(RepairStationTower), TowerType::RepairStationTower},
               {typeid(RefrigeratorTower), TowerType::RefrigeratorTower},
               {typeid(TrapTower), TowerType::TrapTower},
               {typeid(GunTower), TowerType::GunTower},
               {typeid(ThornTower), TowerType::ThornTower}};
}

std::string TowerManager::TemplatePath(TowerType type) {
    // DigTower is the one kind whose prefab goes by another name, DiggingTower; for the rest the
    // type's text is the file name.
    return TemplatePath(type == TowerType::DigTower ? "DiggingTower" : ToString(type));
}

std::string TowerManager::TemplatePath(std::string_view name) {
    return fmt::format("Assets/Asset/GameComn/Prefab/{}.prefab", name);
}

bool TowerManager::CreateByName(std::string_view creator, Room room, OnCreated onCreated) {
    using Factory = void (TowerManager::*)(Room, OnCreated);
    static const std::pair<std::string_view, Factory> factories[] = {
        {"CreateDigTower", &TowerManager::CreateDigTower},
        {"CreateGeneratorTower", &TowerManager::CreateGeneratorTower},
        {"CreateMining1Tower", &TowerManager::CreateMining1Tower},
        {"CreateMining2Tower", &TowerManager::CreateMining2Tower},
        {"CreateMining3Tower", &TowerManager::CreateMining3Tower},
        {"CreateMining4Tower", &TowerManager::CreateMining4Tower},
        {"CreateATMTower", &TowerManager::CreateATMTower},
        {"CreateDoorTower", &TowerManager::CreateDoorTower},
        {"CreateRepairStationTower", &TowerManager::CreateRepairStationTower},
        {"CreateRefrigeratorTower", &TowerManager::CreateRefrigeratorTower},
        {"CreateTrapTower", &TowerManager::CreateTrapTower},
        {"CreateGunTower", &TowerManager::CreateGunTower},
        {"CreateThornTower", &TowerManager::CreateThornTower},
        {"CreateDronesTower", &TowerManager::CreateDronesTower},
        {"CreateRocketGunTower", &TowerManager::CreateRocketGunTower},
    };
    // The match is by exact text. An unknown name returns false and leaves onCreated uncalled, so
    // a new factory needs a row in the table above.
    const auto found = std::ranges::find(factories, creator, &std::pair<std::string_view, Factory>::first);
    if (found == std::end(factories)) return false;
    (this->*found->second)(room, std::move(onCreated));
    return true;
}

void TowerManager::Create(TowerType type, Room room, OnCreated onCreated) {
    // A type without a name loads nothing, and onCreated is then not called.
    if (!ToString(type).empty()) Load(TemplatePath(type), room, std::move(onCreated));
}

void TowerManager::Load(const std::string& path, Room room, OnCreated onCreated) {
    const auto arrive = [this, room, onCreated](SceneObject& object) {
        // The room may have been destroyed while the prefab loaded, so it is tested on arrival;
        // the object is thrown away if nobody can take it.
        if (!room || !onCreated) return object.Destroy();
        // Taken before the callback, so that the handle shows afterwards whether the tower still
        // exists.
        const Handle<BaseTower> tower = object.Get<BaseTower>();
        onCreated(object);
        // The callback may have thought better of it.
        if (tower && room) RoomAddTower(tower, room);
    };
    AssetManager::GetGameObjectAsync(path, {this, arrive});
}

void TowerManager::RoomAddTower(Handle<BaseTower> tower, Room room) {
    const auto entry = FindRoom(towers, room);
    (entry == towers.end() ? towers.emplace_back(room, Towers()) : *entry).second.push_back(tower);
}

void TowerManager::RoomRemoveTower(Handle<BaseTower> tower, Room room) {
    if (const auto entry = FindRoom(towers, room); entry != towers.end()) std::erase(entry->second, tower);
}

void TowerManager::DestroyTower(Room room, Handle<BaseTower> tower) {
    // Unlisted first, while the handle still matches the one in the list.
    RoomRemoveTower(tower, room);
    if (tower) GameManager::GameDestroy(tower->Object());
}

void TowerManager::StopAllAttackTower() {
    for (const Room& room : GetAllRoom()) {
        for (const auto& tower : GetTowers(room)) {
            if (tower->towerFunctionype == TowerFunctionType::Attack) tower->StopAllAttackEffect();
        }
    }
}

TowerManager::Room TowerManager::GetRoom(std::string_view roomName) const {
    for (const auto& entry : towers) {
        if (entry.first && entry.first->name == roomName) return entry.first;
    }
    return nullptr;
}

std::vector<TowerManager::Room> TowerManager::GetAllRoom() const {
    std::vector<Room> rooms;
    for (const auto& entry : towers) {
        if (entry.first) rooms.push_back(entry.first);
    }
    return rooms;
}

// The reference points into `towers`, so it must not be kept across RoomAddTower, which may grow
// that container. The list can hold null handles; a room without an entry gives the static empty
// list.
const TowerManager::Towers& TowerManager::GetRoomAllTowers(Room room) const {
    static const Towers none;
    const auto entry = FindRoom(towers, room);
    return entry == towers.end() ? none : entry->second;
}

// A copy without the dead handles, so that changes to the room's list do not disturb a caller's
// loop.
TowerManager::Towers TowerManager::GetTowers(Room room) const {
    Towers found = GetRoomAllTowers(room);
    std::erase_if(found, [](const auto& tower) { return !tower; });
    return found;
}

TowerManager::Towers TowerManager::GetTowers(TowerType type, Room room) const {
    Towers found = GetTowers(room);
    std::erase_if(found, [type](const auto& tower) { return tower->towerType != type; });
    return found;
}

Handle<BaseTower> TowerManager::GetTower(Room room, TowerType type) const {
    for (const auto& tower : GetRoomAllTowers(room)) {
        if (tower && tower->towerType == type) return tower;
    }
    return nullptr;
}

std::vector<Handle<DiggingTower>> TowerManager::GetAllDig() const {
    std::vector<Handle<DiggingTower>> found;
    for (const Room& room : GetAllRoom()) {
        for (const auto& tower : GetTowers(TowerType::DigTower, room)) found.push_back(tower.As<DiggingTower>());
    }
    return found;
}

// Zero when the room is null or has no such tower, which lets ValideUpgrade pass a requirement of
// 0.
int TowerManager::HighestLevel(TowerType type, Room room) const {
    int highest = 0;
    for (const auto& tower : GetRoomAllTowers(room)) {
        if (tower && tower->towerType == type) highest = std::max(highest, tower->level);
    }
    return highest;
}

Handle<BaseTower> TowerManager::CheckPosTower(Room room, Vec2 position) const {
    for (const auto& tower : GetRoomAllTowers(room)) {
        if (tower && tower->Covers(position, SameCellDistance)) return tower;
    }
    return nullptr;
}

bool TowerManager::CheckPlayerData(const Pay& pay) const {
    const auto& purse = PlayerDataManager::Instance();
    return purse.CheckCoinEnough(pay) && purse.CheckElectEnough(pay);
}

bool TowerManager::ValideUpgrade(const Pay& pay) const {
    const Room room = Brennock::Instance()->GetPlayerRoom();
    // Both requirements must hold. A price asking for door 3 and generator 0 passes with a level 3
    // door and no generator; with a level 2 door it fails.
    return HighestLevel(TowerType::DoorTower, room) >= pay.DoorLevel() &&
           HighestLevel(TowerType::GeneratorTower, room) >= pay.GeneratorLevel();
}

bool TowerManager::IsMaxLevel(TowerType type, int curLevel) const {
    const auto* limits = DataManager::Instance().GetLevelBuildingData(Brennock::Instance()->curMapID, type);
    // Without a row for this map the kind counts as finished. With MaxClass 5, level 4 can still
    // rise and 5 cannot.
    return !limits || curLevel >= limits->MaxClass;
}

bool TowerManager::CanCreateTower() const {
    // Stops at the first kind that the user can pay for and whose level requirements the room
    // meets.
    return std::ranges::any_of(AllTowerTypes, [this](TowerType type) {
        const Pay pay = DataManager::Instance().GetDefaultPay(type);
        return CheckPlayerData(pay) && ValideUpgrade(pay);
    });
}

}  // namespace game
