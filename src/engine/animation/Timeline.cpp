/*
 * Turns JSON members into the tracks, vectors, colours and timelines that playback reads.
 * ReadChannels builds its tracks through ReadTrack, giving it a small reader for each type of
 * value, and ReadTimeline adds the events and the length. Keys and events leave here in order of
 * time, which the search in Track and the event index in TimelinePlayer both rely on.
 */
#include "engine/animation/Timeline.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/system/Files.h"

namespace engine {

// An empty track counts as 0, and the last key is the latest because ReadTrack refuses keys that
// go back in time.
float Channels::LastKeyTime() const {
    const auto end = [](const auto& track) { return track ? track.keys.back().time : 0.f; };
    return std::max({end(move), end(rotate), end(scale), end(alpha), end(tint), end(active), end(show)});
}

namespace timeline_json {
namespace {

float Value(const JsonField& field) {
    return field.Float(-LargestValue, LargestValue);
}

// A key is its time, `width` values, and perhaps an easing.
template <class T, class Read>
Track<T> ReadTrack(const std::optional<JsonField>& keys, std::size_t width, Read readValue) {
    Track<T> track;
    if (!keys) return track;
    for (const JsonField& key : keys->Elements()) {
        const float time = key[0].Float(0, LongestTime);
        Easing easing = Easing::InOutSine;
        // With a width of 2, a key of three elements is time, x and y and keeps the default
        // easing; a fourth, at index 3, is read as the easing's name.
        if (key.Size() > width + 1) {
            const JsonField name = key[width + 1];
            const auto named = EasingNamed(name.Text());
            if (!named) name.RefuseBecause("names no easing");
            easing = *named;
        }
        // Equal times are allowed and make a jump: with keys of 0 and 5 both at 1 s, Track::At
        // gives 5 from 1 s on.
        if (track && time < track.keys.back().time) {
            key.RefuseBecause(
                fmt::format("is at {} s, earlier than the key before it at {} s", time, track.keys.back().time));
        }
        track.keys.push_back({time, readValue(key), easing});
    }
    return track;
}

}  // namespace

Json ReadFile(const std::string& key, const JsonLimits& limits) {
    return ReadJson(Files::Read(Assets::Path(key), limits.bytes), limits);
}

std::optional<JsonField> Optional(const JsonField& field, std::string_view key) {
    auto member = field.Find(key);
    // Null and absent become the same here, so callers test only for a missing value.
    if (member && member->IsNull()) return std::nullopt;
    return member;
}

Vec2 ReadVector(const std::optional<JsonField>& field, Vec2 fallback) {
    if (!field) return fallback;
    if (field->Value().is_number()) return Vec2(Value(*field));
    if (!field->Value().is_array()) field->Refuse("a number or a list of two numbers");
    return {Value((*field)[0]), Value((*field)[1])};
}

Color ReadColor(const std::optional<JsonField>& field) {
    if (!field) return colors::White;
    const std::string text = field->Text();
    std::uint32_t rgb = 0;
    const bool hexadecimal =
        text.size() == 7 && text[0] == '#' && text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!hexadecimal) field->Refuse("a colour such as #ff8080");
    // The check above leaves six hexadecimal digits, so this cannot fail: "#ff8080" gives
    // 0xff8080.
    std::from_chars(text.data() + 1, text.data() + text.size(), rgb, 16);
    return Color::Hex(rgb);
}

Channels ReadChannels(const JsonField& field) {
    const auto number = [](const JsonField& key) { return Value(key[1]); };
    const auto vector = [](const JsonField& key) { return Vec2(Value(key[1]), Value(key[2])); };
    const auto color = [](const JsonField& key) { return ReadColor(key[1]); };
    const auto text = [](const JsonField& key) { return key[1].Text(); };
    // The order must follow the members of Channels. Several tracks share a type, so a swap of
    // rotate and alpha would still compile.
    return {
        ReadTrack<Vec2>(Optional(field, "move"), 2, vector),     ReadTrack<float>(Optional(field, "rotate"), 1, number),
        ReadTrack<Vec2>(Optional(field, "scale"), 2, vector),    ReadTrack<float>(Optional(field, "alpha"), 1, number),
        ReadTrack<Color>(Optional(field, "tint"), 1, color),     ReadTrack<float>(Optional(field, "active"), 1, number),
        ReadTrack<std::string>(Optional(field, "show"), 1, text)};
}

Timeline ReadTimeline(std::string name, const JsonField& field, float lastKeyTime) {
    Timeline timeline{std::move(name)};
    if (const auto events = Optional(field, "events")) {
        for (const JsonField& event : events->Elements()) {
            timeline.events.push_back({event[0].Float(0, LongestTime), event[1].Text()});
            lastKeyTime = std::max(lastKeyTime, timeline.events.back().time);
        }
    }
    // Stable, so events at the same moment are told in the order of the file.
    std::ranges::stable_sort(timeline.events, {}, &Timeline::Event::time);
    // Without a duration of its own, it lasts to its latest key or event: a last key at 0.8 s and
    // an event at 1.2 s give 1.2 s.
    timeline.duration = field.Float("duration", lastKeyTime, 0, LongestTime);
    return timeline;
}

}  // namespace timeline_json
}  // namespace engine
