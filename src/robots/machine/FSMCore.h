#pragma once

#include <any>
#include <map>
#include <memory>
#include <typeindex>

#include "robots/machine/FSMState.h"

namespace game {

// A state machine that owns one state of each class and switches between them by class.
class FSMCore {
public:
    virtual ~FSMCore() = default;

    // A second state of one class is an error, and the first stays.
    void AddState(std::unique_ptr<FSMState> state);
    // The new state becomes current only after its Enter. An unknown class is an error and changes nothing.
    void SwitchState(std::type_index stateType);
    template <class T>
    void SwitchState() {
        SwitchState(typeid(T));
    }
    virtual void TickTime(float timeHeap);

    // Null until the first switch.
    FSMState* CurState() const { return currentState; }
    void SetCustomData(std::any data) { customData = std::move(data); }

    // Whom the machine plays; for a robot, its Handle<RobotController>.
    std::any customData;

protected:
    FSMState* FindState(std::type_index stateType) const;

private:
    std::map<std::type_index, std::unique_ptr<FSMState>> stateCache;
    FSMState* currentState = nullptr;
};

}  // namespace game
