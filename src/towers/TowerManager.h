#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "towers/BaseTower.h"

namespace game {

class DiggingTower;

// The register of the running match's rooms and their towers, the factory of every kind of tower, and the price rules
// of the user's room. A room that is null or unknown counts as one without towers.
class TowerManager : public Singleton<TowerManager> {
public:
    using Room = Handle<SceneObject>;
    using Towers = std::vector<Handle<BaseTower>>;
    // Puts the new object in its room and calls the tower's Init.
    using OnCreated = Callback<Handle<SceneObject>>;

    // A tower is registered once its template has arrived and onCreated has run; until then its cell counts as free.
    // One whose room, or whose callback's owner, has gone meanwhile is destroyed instead.
    void Create(TowerType type, Room room, OnCreated onCreated);
    void CreateDigTower(Room room, OnCreated done) { Create(TowerType::DigTower, room, done); }
    void CreateGeneratorTower(Room room, OnCreated done) { Create(TowerType::GeneratorTower, room, done); }
    void CreateMining1Tower(Room room, OnCreated done) { Create(TowerType::Mining1Tower, room, done); }
    void CreateMining2Tower(Room room, OnCreated done) { Create(TowerType::Mining2Tower, room, done); }
    void CreateMining3Tower(Room room, OnCreated done) { Create(TowerType::Mining3Tower, room, done); }
    void CreateMining4Tower(Room room, OnCreated done) { Load(TemplatePath("Mining4Tower"), room, done); }
    void CreateATMTower(Room room, OnCreated done) { Create(TowerType::ATMTower, room, done); }
    void CreateDoorTower(Room room, OnCreated done) { Create(TowerType::DoorTower, room, done); }
    void CreateRepairStationTower(Room room, OnCreated done) { Create(TowerType::RepairStationTower, room, done); }
    void CreateRefrigeratorTower(Room room, OnCreated done) { Create(TowerType::RefrigeratorTower, room, done); }
    void CreateTrapTower(Room room, OnCreated done) { Create(TowerType::TrapTower, room, done); }
    void CreateGunTower(Room room, OnCreated done) { Create(TowerType::GunTower, room, done); }
    void CreateThornTower(Room room, OnCreated done) { Create(TowerType::ThornTower, room, done); }
    void CreateDronesTower(Room room, OnCreated done) { Create(TowerType::DronesTower, room, done); }
    void CreateRocketGunTower(Room room, OnCreated done) { Create(TowerType::RocketGunTower, room, done); }
    // The factory of that name ("Create" and a TowerType member's name); false, building nothing, when none has it.
    bool CreateByName(std::string_view creator, Room room, OnCreated onCreated);
    static std::string TemplatePath(TowerType type);
    static std::string TemplatePath(std::string_view name);

    // Takes the tower off the register and destroys it at once.
    void DestroyTower(Room room, Handle<BaseTower> tower);
    void ClearTowers() { towers.clear(); }
    void StopAllAttackTower();

    // Rooms and towers come in the order in which they were registered.
    Room GetRoom(std::string_view roomName) const;
    std::vector<Room> GetAllRoom() const;
    Towers GetTowers(Room room) const;
    Towers GetTowers(TowerType type, Room room) const;
    // The register's own list, which changes with the next build or removal.
    const Towers& GetRoomAllTowers(Room room) const;
    std::vector<Handle<DiggingTower>> GetAllDig() const;
    // The room's first tower of that kind, or null.
    Handle<BaseTower> GetTower(Room room, TowerType type) const;
    // Only for the classes that have a type of their own in m_types; null for the others.
    template <class T>
    Handle<T> GetTower(Room room) const {
        const auto type = m_types.find(typeid(T));
        return type == m_types.end() ? nullptr : GetTower(room, type->second).template As<T>();
    }
    template <class T>
    Handle<T> GetTower(std::string_view roomName) const {
        return GetTower<T>(GetRoom(roomName));
    }
    template <class T>
    std::optional<std::pair<Room, Handle<T>>> GetRoom(std::string_view roomName) const {
        const Room room = GetRoom(roomName);
        if (!room) return std::nullopt;
        return std::pair{room, GetTower<T>(room)};
    }
    // 0 when the room has none of that kind.
    int HighestLevel(TowerType type, Room room) const;
    // The tower that covers the cell with this centre, or null.
    Handle<BaseTower> CheckPosTower(Room room, Vec2 position) const;

    // Whether the user can pay the price, and whether the user's room has the door and generator that it asks for.
    bool CheckPlayerData(const Pay& pay) const;
    bool ValideUpgrade(const Pay& pay) const;
    // A kind that the map does not list is at its maximum.
    bool IsMaxLevel(TowerType type, int curLevel) const;
    bool CanCreateTower() const;

private:
    void Initialize() override;
    void Load(const std::string& path, Room room, OnCreated onCreated);
    void RoomAddTower(Handle<BaseTower> tower, Room room);
    void RoomRemoveTower(Handle<BaseTower> tower, Room room);

    std::vector<std::pair<Room, Towers>> towers;
    // The tower classes that the typed look-ups serve, and their types.
    std::map<std::type_index, TowerType> m_types;
};

}  // namespace game
