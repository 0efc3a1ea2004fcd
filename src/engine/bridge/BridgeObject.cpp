/*
 * Keeps an object's methods in a table by name, through which calls and constant values alike are
 * answered.
 */
#include "engine/bridge/BridgeObject.h"

namespace engine {

std::string BridgeObject::ToString() const {
    return methods.contains("toString") ? Call<std::string>("toString") : className;
}

void BridgeObject::DefineUntyped(std::string name, Method method) {
    methods[std::move(name)] = std::move(method);
}

void BridgeObject::DefineValue(std::string name, BridgeValue value) {
    // Takes any number of arguments and ignores them, since the count check in Untyped is
    // bypassed.
    DefineUntyped(std::move(name), [value = std::move(value)](const BridgeArguments&) { return value; });
}

BridgeValue BridgeObject::Invoke(const std::string& name, const BridgeArguments& arguments) const {
    const auto method = methods.find(name);
    // Lookup never inserts, so concurrent calls leave the table unchanged.
    if (method == methods.end()) throw BridgeError(className + " has no method " + name);
    return method->second(arguments);
}

}  // namespace engine
