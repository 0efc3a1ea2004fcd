#pragma once

#include "core/Prelude.h"

namespace game {

// Base of a manager that the scene makes and that lives as long as its object. The latest one is the instance.
// The other bases of scene managers add their own rule for a second copy.
template <class T>
class SingletonMono : public Component {
public:
    // Null while the scene has none.
    static Handle<T> Instance() {
        Stored& stored = Service<Stored>();
        std::lock_guard lock(stored.lockObj);
        return stored.instance;
    }
    static bool Exist() { return static_cast<bool>(Instance()); }
    static bool ExistInstance() { return Exist(); }

protected:
    // Takes the place of OnCreate; Instance() already answers.
    virtual void SetUp() {}
    // Whether this copy becomes the instance.
    virtual bool TakesOver() { return true; }

    void OnCreate() final {
        if (!TakesOver()) return;
        Store(static_cast<T*>(this));
        SetUp();
    }

    static void Store(Handle<T> instance) {
        Stored& stored = Service<Stored>();
        std::lock_guard lock(stored.lockObj);
        stored.instance = instance;
    }

private:
    struct Stored {
        std::mutex lockObj;
        Handle<T> instance;
    };
};

template <class T>
using SingletonNotDestory = SingletonMono<T>;

}  // namespace game
