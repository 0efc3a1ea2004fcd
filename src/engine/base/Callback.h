#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Handle.h"

namespace engine {

// A function with an owner. Calling it does nothing when it is empty or its owner is dead, and it may replace or
// destroy itself while it runs.
//
//     button.onClick = {this, [this] { Close(); }};
//     button.onClick = {this, &Dialog::Close};
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(Owner owner, std::function<void(Args...)> function)
        : owner(owner), function(function ? std::make_shared<const Function>(std::move(function)) : nullptr) {}

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(T* object, Method method)
        : Callback(object, [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); }) {}

    explicit operator bool() const { return function && owner; }
    const Owner& GetOwner() const { return owner; }

    void operator()(Args... args) const {
        if (!*this) return;
        // Held for the call, as the function may replace or destroy this callback. Copies share the function, so
        // that neither calling nor copying allocates.
        const std::shared_ptr<const Function> running = function;
        (*running)(std::forward<Args>(args)...);
    }

private:
    using Function = std::function<void(Args...)>;

    Owner owner;
    std::shared_ptr<const Function> function;
};

// Callbacks that are called in the order they were added. A call reaches those present when it begins.
template <class... Args>
class Signal {
public:
    void Add(Callback<Args...> listener) {
        std::erase_if(listeners, [](const auto& old) { return !old; });
        listeners.push_back(std::move(listener));
    }
    void Remove(const Owner& owner) {
        std::erase_if(listeners, [&](const auto& listener) { return listener.GetOwner() == owner; });
    }
    void Clear() { listeners.clear(); }

    void operator()(Args... args) const {
        for (const auto& listener : std::vector(listeners)) listener(args...);
    }

private:
    std::vector<Callback<Args...>> listeners;
};

}  // namespace engine
