#pragma once

#include "engine/assets/Assets.h"

namespace engine {

// A special way to paint a graphic. Without one it is painted as it is.
struct Material {
    static constexpr const char* GreyKey = "Assets/Asset/ComnRes/Material/UI_SpriteGray.mat";

    static Asset<Material> Load(const std::string& key);
    static Asset<Material> Grey() { return Assets::Get<Material>(GreyKey); }

    bool grey = false;
};

}  // namespace engine
