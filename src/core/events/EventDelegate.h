#pragma once

#include <array>
#include <cstring>

#include "core/Handler.h"
#include "core/events/EventArgs.h"

namespace game {

// A listener of the event bus: {this, &Door::DecreaseBlood} or {this, lambda}, taking `const EventArgs&` or
// nothing. Two are equal when they call the same method, or the same lambda, for the same object.
class EventDelegate {
public:
    template <class Object, class Function>
    EventDelegate(Object&& object, Function function) : handler(std::forward<Object>(object), function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            static_assert(sizeof function <= sizeof identity);
            std::memcpy(identity.data(), &function, sizeof function);
        } else {
            identity[0] = typeid(Function).hash_code();
        }
    }

    explicit operator bool() const { return static_cast<bool>(handler); }
    void operator()(const EventArgs& args) const { handler(args); }
    bool operator==(const EventDelegate& other) const {
        return identity == other.identity && handler.GetOwner() == other.handler.GetOwner();
    }

private:
    Handler<const EventArgs&> handler;
    std::array<std::size_t, 2> identity{};
};

}  // namespace game
