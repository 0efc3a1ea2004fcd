#pragma once

#include "core/Prelude.h"

namespace game {

// A callback whose function or method may leave out the argument when it has no use for it.
template <class Arg>
class Handler : public Callback<Arg> {
public:
    Handler() = default;
    Handler(std::nullptr_t) {}
    Handler(Callback<Arg> callback) : Callback<Arg>(std::move(callback)) {}

    template <class Function>
    requires(!std::is_member_function_pointer_v<Function>) Handler(Owner owner, Function function)
        : Callback<Arg>(owner, [function](Arg arg) mutable { Call(function, arg); }) {}

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Handler(T* object, Method method)
        : Handler(Owner(object), std::bind_front(method, object)) {}

private:
    template <class Function>
    static void Call(Function& function, Arg arg) {
        if constexpr (std::is_invocable_v<Function&, Arg>) {
            function(arg);
        } else {
            function();
        }
    }
};

}  // namespace game
