/*
 * Stores states under the dynamic type of each object, so a lookup needs the exact class and a
 * base class finds nothing. A switch runs Exit on the old state, then Enter on the new one, and
 * TickTime does nothing until a first switch has succeeded.
 */
#include "robots/machine/FSMCore.h"

#include "core/Prelude.h"
#include "core/utils/TypeName.h"

namespace game {

void FSMCore::AddState(std::unique_ptr<FSMState> state) {
    const FSMState& added = *state;
    const std::type_index type = typeid(added);
    if (!stateCache.try_emplace(type, std::move(state)).second) {
        Log::Error("FSMCore Add Error : Repeat State by Type " + TypeName(type));
    }
}

void FSMCore::SwitchState(std::type_index stateType) {
    FSMState* next = FindState(stateType);
    if (!next) {
        Log::Error("Can't Find FSM State by Type = " + TypeName(stateType));
        return;
    }
    // Switching to the current state runs its Exit and Enter too, which restarts it.
    if (currentState) currentState->Exit(*this);
    next->Enter(*this);
    currentState = next;
}

void FSMCore::TickTime(float timeHeap) {
    if (currentState) currentState->Stay(*this, timeHeap);
}

FSMState* FSMCore::FindState(std::type_index stateType) const {
    const auto found = stateCache.find(stateType);
    return found == stateCache.end() ? nullptr : found->second.get();
}

}  // namespace game
