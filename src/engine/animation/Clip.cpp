#include "engine/animation/Clip.h"

#include <nlohmann/json.hpp>

namespace engine {

Asset<Clip> Clip::Load(const std::string& key) {
    using namespace timeline_json;
    const Json json = ReadFile(key, JsonLimit::Clip);
    std::vector<Part> parts;
    float lastKeyTime = 0;
    for (const auto& [path, keys] : json.at("objects").items()) {
        parts.push_back({path, ReadChannels(keys)});
        lastKeyTime = std::max(lastKeyTime, parts.back().channels.LastKeyTime());
    }
    const std::string name = std::filesystem::path(key).stem();
    return std::make_shared<Clip>(
        Clip{ReadTimeline(name, json, lastKeyTime), json.value("loop", false), std::move(parts)});
}

}  // namespace engine
