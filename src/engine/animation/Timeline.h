#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/animation/Track.h"
#include "engine/base/Color.h"
#include "engine/system/Json.h"
#include "engine/system/JsonField.h"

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

// Pieces of the formats in assets/rigs/README.md. All refuse what is malformed by its member's path.
namespace timeline_json {
// Far past any figure or clip, and within what a float holds: times in seconds, and every other number, be it
// pixels, degrees or a share.
inline constexpr float LongestTime = 3600;
inline constexpr float LargestValue = 1'000'000;

// The file of that key, read within those limits.
Json ReadFile(const std::string& key, const JsonLimits& limits);
// A list, object, vector or colour that may be missing: these files have always let null stand for none.
std::optional<JsonField> Optional(const JsonField& field, std::string_view key);
// A number for both, or a list of two; the fallback when the member is missing.
Vec2 ReadVector(const std::optional<JsonField>& field, Vec2 fallback);
// "#rrggbb"; white when the member is missing.
Color ReadColor(const std::optional<JsonField>& field);
Channels ReadChannels(const JsonField& field);
Timeline ReadTimeline(std::string name, const JsonField& field, float lastKeyTime);
}  // namespace timeline_json

}  // namespace engine
