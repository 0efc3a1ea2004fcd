#include "engine/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/base/Immortal.h"

namespace engine {
namespace {

std::string Demangled(std::type_index type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

}  // namespace

// Some ask every frame, and demangling is slow; the few types asked for are remembered. Destructors that exit()
// runs ask too, after the statics made later are gone: the memory is never destroyed.
std::string TypeName(std::type_index type) {
    static std::mutex mutex;
    static Immortal<std::unordered_map<std::type_index, std::string>> kept;
    auto& known = kept.value;
    const std::lock_guard lock(mutex);
    const auto found = known.find(type);
    return found != known.end() ? found->second : known.emplace(type, Demangled(type)).first->second;
}

}  // namespace engine
