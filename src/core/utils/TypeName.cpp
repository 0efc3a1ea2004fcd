/*
 * Turns a type's mangled name into a readable one without its leading namespaces.
 */
#include "core/utils/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace game {

std::string TypeName(std::type_index type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searching back from the first '<' spares template arguments: "game::Box<game::Toy>" gives
    // "Box<game::Toy>". Without a colon, npos + 1 is 0 and the whole name stays.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

}  // namespace game
