#pragma once

#include <map>

#include "battle/waves/CorpseTide.h"
#include "core/singletons/Singleton.h"

namespace game {

class BaseCharacter;
class UIGame;
class ZombieSoldierController;

// Makes the waves: takes their soldiers from the pools, splits them over the occupied rooms and their birth points,
// and lets them out one at a time. It knows all soldiers on the field, and those sent against each room.
class CorpseTideManager : public Singleton<CorpseTideManager> {
public:
    using Soldiers = std::vector<Handle<ZombieSoldierController>>;
    using Characters = std::vector<Handle<BaseCharacter>>;

    // The key of a soldier kind's template and pool.
    static std::string SoldierPath(int kind);

    // Sends one wave against the rooms of these characters; its soldiers go under `parent`.
    Routine CreateZombieSoldier(Handle<SceneObject> parent, std::vector<SoliderBirthPos> birthList,
                                Characters characters, CorpseTide::Wave datas);

    // In the order they were let out; the dying are still among them.
    const Soldiers& GetSoldiers() const { return m_zombiesCtrl; }
    // The stored list, with those still to be let out; null for a room that has none.
    const Soldiers* GetRoomSoldiers(const std::string& roomName) const;
    void AddRoomSoldierMap(const Soldiers& soldiers, const std::string& roomName);
    void RemoveRoomSoldier(const std::string& roomName, Handle<ZombieSoldierController> soldier);
    void RemoveRoomAllZombieSoldier(const std::string& roomName);

    void RecycleZombieSoldider(Handle<ZombieSoldierController> soldier);
    // Those that wait to be let out as well.
    void RecycleAllZombieSolider();
    // Forgets the soldiers on the field, and destroys those that wait.
    void Clear();

    void CreateMiniMapPoint(Handle<ZombieSoldierController> soldier);
    // All on the point itself: avoidance spreads them.
    static std::vector<Vec2> GetRandomBirthPoint(Vec2 birth, int count);

private:
    void Initialize() override;
    Handle<SceneObject> ZombieRoot();
    void Prepare(int kind);
    void ExecuteAttackBehavior(const std::vector<SoliderBirthPos>& birthList, const Characters& characters,
                               const CorpseTide::Wave& datas);
    void HandOut(const Soldiers& soldiers, const SoliderBirthPos& group, Handle<BaseCharacter> character);
    Routine RandomCreateSoldier(Soldiers soldiers, Vec2 birthPos, Handle<BaseCharacter> character, float firstWaitTime,
                                float everyWaitTime);
    void LetOut(ZombieSoldierController& soldier, Vec2 point, Handle<BaseCharacter> character,
                const std::string& roomName);
    void GiveBack(Soldiers& soldiers);

    Handle<SceneObject> m_zombieRoot;
    Soldiers m_zombiesCtrl;
    Handle<SceneObject> m_soldierParent;
    std::map<std::string, Soldiers> m_roomSoldierMap;
    Soldiers m_timesSoldierList;  // Prepared for the coming wave.
    Soldiers queued;              // Handed to a birth point.
    Handle<UIGame> uiGame;
    std::unique_ptr<Tracked> lettingOut;  // Owns the birth points' routines.
};

}  // namespace game
