#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class BridgeObject;
using BridgeRef = std::shared_ptr<BridgeObject>;

// What crosses the bridge. The first alternative is the platform's null.
using BridgeValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, BridgeRef>;
using BridgeArguments = std::vector<BridgeValue>;

// A call that the other side does not have, or has with other types.
struct BridgeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Null reads as the empty value of any type.
template <class T>
T BridgeCast(const BridgeValue& value) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    if (std::holds_alternative<std::monostate>(value)) return T{};
    throw BridgeError("a value crossed the bridge with the wrong type");
}

// Something whose methods are called by name across the bridge: an object of a plug-in, the static side of one of its
// classes, or a listener that the game hands over. Define every method before sharing the object; from then on any
// thread may call it. The caller's reference keeps it alive during the call.
class BridgeObject {
public:
    using Method = std::function<BridgeValue(const BridgeArguments&)>;

    // For a listener, `className` is the interface that it implements.
    explicit BridgeObject(std::string className) : className(std::move(className)) {}
    virtual ~BridgeObject() = default;

    const std::string& ClassName() const { return className; }
    // The answer of "toString" where there is one, else the class name.
    std::string ToString() const;

    // The parameters and the result of `function` are alternatives of BridgeValue.
    template <class Function>
    void Define(std::string name, Function function) {
        DefineUntyped(std::move(name), Untyped(std::function(std::move(function))));
    }
    void DefineUntyped(std::string name, Method method);
    // A getter that always gives `value`. Static fields are read the same way.
    void DefineValue(std::string name, BridgeValue value);

    template <class Result = void, class... Arguments>
    Result Call(const std::string& name, Arguments&&... arguments) const {
        [[maybe_unused]] const BridgeValue result = Invoke(name, {BridgeValue(std::forward<Arguments>(arguments))...});
        if constexpr (!std::is_void_v<Result>) return BridgeCast<Result>(result);
    }
    virtual BridgeValue Invoke(const std::string& name, const BridgeArguments& arguments) const;

private:
    template <class Result, class... Parameters>
    static Method Untyped(std::function<Result(Parameters...)> function) {
        return [function = std::move(function)](const BridgeArguments& arguments) {
            if (arguments.size() != sizeof...(Parameters))
                throw BridgeError("a call has the wrong number of arguments");
            return Apply(function, arguments, std::index_sequence_for<Parameters...>());
        };
    }

    template <class Result, class... Parameters, size_t... index>
    static BridgeValue Apply(const std::function<Result(Parameters...)>& function,
                             [[maybe_unused]] const BridgeArguments& arguments, std::index_sequence<index...>) {
        if constexpr (std::is_void_v<Result>) {
            function(BridgeCast<std::decay_t<Parameters>>(arguments[index])...);
            return {};
        } else {
            return function(BridgeCast<std::decay_t<Parameters>>(arguments[index])...);
        }
    }

    std::string className;
    std::map<std::string, Method> methods;
};

// Calls a method of an object that the platform may not have supplied: without it, the result is the empty value.
template <class Result = void, class... Arguments>
Result CallIfPresent(const BridgeRef& object, const std::string& name, Arguments&&... arguments) {
    return object ? object->Call<Result>(name, std::forward<Arguments>(arguments)...) : Result();
}

}  // namespace engine
