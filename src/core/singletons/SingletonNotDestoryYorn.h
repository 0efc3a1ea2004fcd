#pragma once

#include "core/singletons/SingletonMono.h"

namespace game {

// Base of a scene manager whose first copy wins and survives scene loads. A later copy destroys its whole object.
template <class T>
class SingletonNotDestoryYorn : public SingletonMono<T> {
public:
    bool IsInit() const { return instanceIsInit; }

private:
    bool TakesOver() final {
        if (SingletonMono<T>::Exist()) {
            this->Object().Destroy();
            return false;
        }
        this->Object().KeepAcrossScenes();
        return instanceIsInit = true;
    }

    bool instanceIsInit = false;
};

}  // namespace game
