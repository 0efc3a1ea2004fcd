#pragma once

#include "core/singletons/SingletonMono.h"
#include "core/utils/TypeName.h"

namespace game {

// Base of a scene manager whose newest copy wins: the older component is destroyed, its object stays.
template <class T>
class SingletonYorn : public SingletonMono<T> {
private:
    bool TakesOver() final {
        if (const Handle<T> older = SingletonMono<T>::Instance()) {
            Log::Warning("There are two Instance : " + TypeName(typeid(T)));
            older->DestroyComponent();
        }
        return true;
    }
};

}  // namespace game
