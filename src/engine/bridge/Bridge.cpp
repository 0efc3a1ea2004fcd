/*
 * A table of classes by name under one mutex, which is held for lookups and changes but not while
 * a constructor runs.
 */
#include "engine/bridge/Bridge.h"

#include "engine/base/Service.h"

namespace engine::Bridge {
namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, BridgeRef> classes;
};

}  // namespace

void Register(BridgeRef statics) {
    Registry& registry = Service<Registry>();
    std::lock_guard lock(registry.mutex);
    // The swap leaves any replaced class in the parameter, which is released after the lock, so
    // its destructor cannot run under the mutex.
    registry.classes[statics->ClassName()].swap(statics);
}

BridgeObject& Define(const std::string& name) {
    const auto statics = std::make_shared<BridgeObject>(name);
    Register(statics);
    return *statics;
}

BridgeRef Class(const std::string& name) {
    Registry& registry = Service<Registry>();
    std::lock_guard lock(registry.mutex);
    const auto found = registry.classes.find(name);
    return found == registry.classes.end() ? nullptr : found->second;
}

BridgeRef New(const std::string& name) {
    // An existing class without a constructor throws BridgeError instead.
    return CallIfPresent<BridgeRef>(Class(name), Constructor);
}

}  // namespace engine::Bridge
