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
    // As Load, from the text that the file of `key` would hold. Throws when it is no clip, or lies past its limits.
    static Asset<Clip> Read(const std::string& key, std::string_view text);

    bool loop = false;
    std::vector<Part> parts;
    // Its file, which a fault met in playing it names.
    std::string key;

private:
    static Asset<Clip> Build(const std::string& key, const Json& json);
};

}  // namespace engine
