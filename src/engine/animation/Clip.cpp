/*
 * Turns clip JSON, from a file or from given text, into a shared Clip. Both ways meet in Build,
 * which gathers the channels of each object and passes the latest key time on to ReadTimeline.
 */
#include "engine/animation/Clip.h"

#include <nlohmann/json.hpp>

namespace engine {

Asset<Clip> Clip::Load(const std::string& key) {
    return Build(key, timeline_json::ReadFile(key, JsonLimit::Clip));
}

Asset<Clip> Clip::Read(const std::string& key, std::string_view text) {
    return Build(key, ReadJson(text, JsonLimit::Clip));
}

Asset<Clip> Clip::Build(const std::string& key, const Json& json) {
    using namespace timeline_json;
    const JsonField clip(json);
    std::vector<Part> parts;
    float lastKeyTime = 0;
    for (const auto& [path, keys] : clip["objects"].Members()) {
        parts.push_back({path, ReadChannels(keys)});
        lastKeyTime = std::max(lastKeyTime, parts.back().channels.LastKeyTime());
    }
    // Play looks clips up by this name: "clips/BuildMarker.json" becomes "BuildMarker".
    const std::string name = std::filesystem::path(key).stem();
    return std::make_shared<Clip>(
        Clip{ReadTimeline(name, clip, lastKeyTime), clip.Bool("loop", false), std::move(parts), key});
}

}  // namespace engine
