#pragma once

#include "engine/assets/Assets.h"

namespace engine {

class Sprite;

// A surface that a video player draws into and a raw image shows. It is blank until something is drawn.
struct RenderTexture {
    int width;
    int height;
    int depthBits;
    Asset<Sprite> picture;
};

}  // namespace engine
