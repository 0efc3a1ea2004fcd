#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/base/Handle.h"

namespace engine {

namespace detail {
std::recursive_mutex& ServiceMutex();
void KeepService(std::shared_ptr<void> service, std::function<void()> forget);
void DestroyServices();
}  // namespace detail

// The one T of this run, made on first use (from any thread) and destroyed, last made first, when the engine
// stops. All state that would otherwise be static lives in one, so that a fresh engine starts a fresh game.
template <class T>
T& Service() {
    static std::atomic<T*> instance{nullptr};
    if (T* existing = instance.load(std::memory_order_acquire)) return *existing;
    std::lock_guard lock(detail::ServiceMutex());
    if (!instance) {
        auto made = std::make_shared<T>();
        instance = made.get();
        detail::KeepService(std::move(made), [] { instance = nullptr; });
    }
    return *instance;
}

// An owner that lives as long as the run, for callbacks that capture nothing that could die earlier.
Owner WholeRun();

}  // namespace engine
