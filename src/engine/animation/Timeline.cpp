#include "engine/animation/Timeline.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/system/Files.h"

namespace engine {

float Channels::LastKeyTime() const {
    const auto end = [](const auto& track) { return track ? track.keys.back().time : 0.f; };
    return std::max({end(move), end(rotate), end(scale), end(alpha), end(tint), end(active), end(show)});
}

namespace timeline_json {
namespace {

// A key is its time, `width` values, and perhaps an easing.
template <class T, class Read>
Track<T> ReadTrack(const Json& keys, std::size_t width, Read readValue) {
    Track<T> track;
    for (const Json& key : keys) {
        const float time = key.at(0);
        const auto easing = key.size() > width + 1 ? EasingNamed(key[width + 1].get<std::string>()) : Easing::InOutSine;
        if (!easing) throw std::runtime_error("unknown easing in " + key.dump());
        if (track && time < track.keys.back().time) throw std::runtime_error("key out of order: " + key.dump());
        track.keys.push_back({time, readValue(key), *easing});
    }
    return track;
}

}  // namespace

Json ReadFile(const std::string& key, const JsonLimits& limits) {
    return ReadJson(Files::Read(Assets::Path(key), limits.bytes), limits);
}

const Json& Optional(const Json& json, const char* name) {
    static const Json absent;
    const auto member = json.find(name);
    return member == json.end() ? absent : *member;
}

Vec2 ReadVector(const Json& json, Vec2 fallback) {
    if (json.is_null()) return fallback;
    return json.is_number() ? Vec2(json.get<float>()) : Vec2(json.at(0).get<float>(), json.at(1).get<float>());
}

Color ReadColor(const Json& json) {
    if (json.is_null()) return colors::White;
    const std::string text = json;
    if (text.size() != 7 || text[0] != '#') throw std::runtime_error("not a #rrggbb colour: " + text);
    return Color::Hex(std::stoul(text.substr(1), nullptr, 16));
}

Channels ReadChannels(const Json& json) {
    const auto number = [](const Json& key) { return key.at(1).get<float>(); };
    const auto vector = [](const Json& key) { return Vec2(key.at(1).get<float>(), key.at(2).get<float>()); };
    const auto color = [](const Json& key) { return ReadColor(key.at(1)); };
    const auto text = [](const Json& key) { return key.at(1).get<std::string>(); };
    return {
        ReadTrack<Vec2>(Optional(json, "move"), 2, vector),     ReadTrack<float>(Optional(json, "rotate"), 1, number),
        ReadTrack<Vec2>(Optional(json, "scale"), 2, vector),    ReadTrack<float>(Optional(json, "alpha"), 1, number),
        ReadTrack<Color>(Optional(json, "tint"), 1, color),     ReadTrack<float>(Optional(json, "active"), 1, number),
        ReadTrack<std::string>(Optional(json, "show"), 1, text)};
}

Timeline ReadTimeline(std::string name, const Json& json, float lastKeyTime) {
    Timeline timeline{std::move(name)};
    for (const Json& event : Optional(json, "events")) {
        timeline.events.push_back({event.at(0), event.at(1)});
        lastKeyTime = std::max(lastKeyTime, timeline.events.back().time);
    }
    std::ranges::stable_sort(timeline.events, {}, &Timeline::Event::time);
    timeline.duration = json.value("duration", lastKeyTime);
    return timeline;
}

}  // namespace timeline_json
}  // namespace engine
