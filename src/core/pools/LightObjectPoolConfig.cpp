#include "core/pools/LightObjectPoolConfig.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/files/ConfigFile.h"
#include "core/files/JsonFields.h"
#include "core/pools/loading/ILightObjectLoader.h"

namespace game {
namespace {

using engine::Json;

// More copies made ahead than any screen shows at once would only cost the start its memory.
constexpr int MostPrecount = 1000;

LightObjectPoolSet ReadPoolSet(const Json& json) {
    const std::string mode = json.value("poolMode", "SetActive");
    if (mode != "SetActive" && mode != "TransPosition") throw std::runtime_error("unknown poolMode " + mode);
    const Json* precount = JsonFields::Find(json, "instancePrecount");
    return {json.at("assetPath"),
            mode == "SetActive" ? LightObjectPoolMode::SetActive : LightObjectPoolMode::TransPosition,
            precount ? JsonFields::Whole(*precount, "instancePrecount", {0, MostPrecount}) : 0};
}

LightObjectPoolPreload ReadPreload(const Json& json) {
    LightObjectPoolPreload group{json.at("name")};
    group.space = json.value("space", group.space);
    group.autoPreload = json.value("autoPreload", false);
    for (const Json& set : json.at("poolSets")) group.poolSets.push_back(ReadPoolSet(set));
    return group;
}

}  // namespace

const LightObjectPoolSet* LightObjectPoolPreload::GetPoolSet(const std::string& poolId) const {
    const auto found = std::ranges::find(poolSets, poolId, &LightObjectPoolSet::assetPath);
    return found != poolSets.end() ? &*found : nullptr;
}

const LightObjectPoolPreload* LightObjectPoolConfig::GetPreload(const std::string& name) const {
    const auto found = std::ranges::find(preloadConfigs, name, &LightObjectPoolPreload::name);
    return found != preloadConfigs.end() ? &*found : nullptr;
}

LightObjectPoolConfig LightObjectPoolConfig::Load() {
    LightObjectPoolConfig config;
    ReadConfigFile("LightObjectPoolConfig", [&](const Json& json) {
        config.ObjectLoaderType = json.value("ObjectLoaderType", config.ObjectLoaderType);
        ILightObjectLoader::Create(config.ObjectLoaderType);  // An unknown name is this file's fault.
        for (const Json& group : json.at("preloadConfigs")) config.preloadConfigs.push_back(ReadPreload(group));
    });
    return config;
}

}  // namespace game
