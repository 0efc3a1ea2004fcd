#pragma once

#include "robots/machine/FSMCore.h"

namespace game {

// The machine that a robot and its strategy share. The robot owns it and puts its own handle into customData.
class CFSM : public FSMCore {
public:
    // Null when no state of exactly this class was added.
    template <class T>
    T* GetState() const {
        return static_cast<T*>(FindState(typeid(T)));
    }
};

}  // namespace game
