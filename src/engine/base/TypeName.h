#pragma once

#include <string>
#include <typeindex>

namespace engine {

// The name of a class as it is written, without its namespaces.
std::string TypeName(std::type_index type);

}  // namespace engine
