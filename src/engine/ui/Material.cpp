/*
 * Knows just one key, GreyKey, and throws a runtime_error for any other.
 */
#include "engine/ui/Material.h"

#include <stdexcept>

namespace engine {

Asset<Material> Material::Load(const std::string& key) {
    if (key != GreyKey) throw std::runtime_error("no such material");
    return std::make_shared<Material>(Material{.grey = true});
}

}  // namespace engine
