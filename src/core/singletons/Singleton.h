#pragma once

#include "core/Prelude.h"

namespace game {

// Base of a plain manager: made on first access, from any thread, and alive for the rest of the run.
// T needs a public constructor without arguments. `this` serves as the owner of its callbacks.
template <class T>
class Singleton : public Tracked {
public:
    static T& Instance() {
        T& instance = Service<T>();
        static_cast<Singleton&>(instance).InitializeOnce();
        return instance;
    }

protected:
    // Runs once, when the instance is already stored: unlike the constructor it may use Instance().
    virtual void Initialize() {}

private:
    void InitializeOnce() {
        if (singletonReady.load(std::memory_order_acquire)) return;
        std::lock_guard lock(engine::detail::ServiceMutex());
        if (std::exchange(singletonBegun, true)) return;
        Initialize();
        singletonReady = true;
    }

    bool singletonBegun = false;
    std::atomic<bool> singletonReady{false};
};

namespace CommonFramework {

// The same, for managers whose set-up is called Init.
template <class T>
class Singleton : public game::Singleton<T> {
protected:
    virtual void Init() {}

private:
    void Initialize() final { Init(); }
};

}  // namespace CommonFramework
}  // namespace game
