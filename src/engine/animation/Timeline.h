#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/animation/Track.h"
#include "engine/base/Color.h"
#include "engine/system/Json.h"

namespace engine {

// All that a timeline does to one bone, slot or object.
struct Channels {
    Track<Vec2> move;
    Track<float> rotate;
    Track<Vec2> scale;
    Track<float> alpha;
    Track<Color> tint;
    Track<float> active;
    Track<std::string> show;

    float LastKeyTime() const;
};

// What a rig's animations and clips have in common: a name, a length and events along it.
struct Timeline {
    struct Event {
        float time;
        std::string name;
    };

    std::string name;
    float duration = 0;
    std::vector<Event> events;
};

// Pieces of the formats in assets/rigs/README.md. All throw on what is malformed.
namespace timeline_json {
// The file of that key, read within those limits.
Json ReadFile(const std::string& key, const JsonLimits& limits);
// The member of that name, or null.
const Json& Optional(const Json& json, const char* name);
Vec2 ReadVector(const Json& json, Vec2 fallback);
Color ReadColor(const Json& json);
Channels ReadChannels(const Json& json);
Timeline ReadTimeline(std::string name, const Json& json, float lastKeyTime);
}  // namespace timeline_json

}  // namespace engine
