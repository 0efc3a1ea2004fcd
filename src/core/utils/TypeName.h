#pragma once

#include <string>
#include <typeindex>

namespace game {

// The name of a class as it is written, without its namespaces.
std::string TypeName(std::type_index type);

}  // namespace game
