#pragma once

#include "engine/animation/Timeline.h"
#include "engine/assets/Assets.h"

namespace engine {

// A timeline for ordinary objects, as assets/rigs/README.md describes it: Assets::Get<Clip>("clips/….json").
struct Clip : Timeline {
    struct Part {
        std::string path;  // Below the player's object.
        Channels channels;
    };

    static Asset<Clip> Load(const std::string& key);

    bool loop = false;
    std::vector<Part> parts;
};

}  // namespace engine
