#pragma once

#include <map>
#include <set>

#include "battle/characters/CharacterKinds.h"
#include "core/Prelude.h"
#include "engine/physics/Contact.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

class ITriggerable;

enum class TriggerFilterMode { Include, Except };

// Narrows the contacts of its object down to the units of the sides and kinds it is set up for.
class TriggerAgent : public Component, public ContactListener {
public:
    LogicCamp camp = LogicCamp::Player;
    // None means every side but its own.
    std::vector<LogicCamp> TriggerCamp;
    TriggerFilterMode UnitFilterMode = TriggerFilterMode::Except;
    std::vector<std::string> TriggerUnits;
    std::vector<Handle<Collider>> colliders;

    virtual Handle<ITriggerable> GetITriggerable(Handle<SceneObject> object);
    virtual void RemoveITriggerable(Handle<ITriggerable> unit);
    bool CheckTriggerValid(const ITriggerable& unit) const;
    void ClearITriggerable(bool run_exit);
    void SetColliderActive(bool active);

    void OnContactEnter(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    void OnContactExit(const Contact& contact) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

    virtual void onTriggerableEnter(ITriggerable&) {}
    virtual void onTriggerableStay(ITriggerable&) {}
    virtual void onTriggerableExit(ITriggerable&) {}
    virtual void onReset() {}

    // The object's unit when it has one that passes the filter.
    Handle<ITriggerable> AcceptedUnit(Handle<SceneObject> object);

private:
    std::set<LogicCamp> campHash;
    std::set<std::string> unitsHash;
    std::map<int, Handle<ITriggerable>> _triggerCache;  // By instance id.
};

}  // namespace game
