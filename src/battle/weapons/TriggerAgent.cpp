/*
 * Turns raw contacts into enter, stay and exit hooks for units. Each contact passes through
 * AcceptedUnit, which finds the unit, by way of a cache, and then applies the filter of sides and
 * kinds. OnCreate copies the public lists into the sets that this filter searches.
 */
#include "battle/weapons/TriggerAgent.h"

#include "battle/characters/ITriggerable.h"
#include "engine/physics/Collider.h"

namespace game {

void TriggerAgent::OnCreate() {
    campHash.insert(TriggerCamp.begin(), TriggerCamp.end());
    unitsHash.insert(TriggerUnits.begin(), TriggerUnits.end());
}

void TriggerAgent::OnDisable() {
    // The exit hooks run first, while the state that onReset clears is still there.
    ClearITriggerable(true);
    onReset();
}

Handle<ITriggerable> TriggerAgent::GetITriggerable(Handle<SceneObject> object) {
    if (!object) return nullptr;
    if (const auto cached = _triggerCache.find(object->InstanceId()); cached != _triggerCache.end()) {
        return cached->second;
    }
    const Handle<ITriggerable> unit = object->Get<ITriggerable>();
    // Only a found unit is cached; an object without one is searched again at its next contact.
    if (unit) _triggerCache.emplace(object->InstanceId(), unit);
    return unit;
}

void TriggerAgent::RemoveITriggerable(Handle<ITriggerable> unit) {
    if (unit) _triggerCache.erase(unit->Object().InstanceId());
}

bool TriggerAgent::CheckTriggerValid(const ITriggerable& unit) const {
    const bool sideFits = TriggerCamp.empty() ? unit.Camp != camp : campHash.contains(unit.Camp);
    const bool listed = !TriggerUnits.empty() && unitsHash.contains(unit.TriggerUnitType);
    // With an empty list `listed` is false, so Except lets every kind pass and Include lets none.
    switch (UnitFilterMode) {
        case TriggerFilterMode::Include: return sideFits && listed;
        case TriggerFilterMode::Except: return sideFits && !listed;
    }
    return sideFits;
}

void TriggerAgent::ClearITriggerable(bool run_exit) {
    // The cache is emptied before the loop, so a hook that removes a unit cannot disturb the
    // iteration.
    for (const auto& [id, unit] : std::exchange(_triggerCache, {})) {
        if (run_exit && unit) onTriggerableExit(*unit);
    }
}

void TriggerAgent::SetColliderActive(bool active) {
    for (const auto& collider : colliders) collider->SetEnabled(active);
}

Handle<ITriggerable> TriggerAgent::AcceptedUnit(Handle<SceneObject> object) {
    const Handle<ITriggerable> unit = GetITriggerable(object);
    return unit && CheckTriggerValid(*unit) ? unit : nullptr;
}

void TriggerAgent::OnContactEnter(const Contact& contact) {
    if (const auto unit = AcceptedUnit(contact.other)) onTriggerableEnter(*unit);
}

void TriggerAgent::OnContactStay(const Contact& contact) {
    if (const auto unit = AcceptedUnit(contact.other)) onTriggerableStay(*unit);
}

void TriggerAgent::OnContactExit(const Contact& contact) {
    const Handle<ITriggerable> unit = AcceptedUnit(contact.other);
    if (!unit) return;
    onTriggerableExit(*unit);
    RemoveITriggerable(unit);
}

}  // namespace game
