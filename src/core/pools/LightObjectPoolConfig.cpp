/*
 * Reads the list of object pools from its JSON config and answers lookups in it by name. Load
 * hands the parsed root to a callback, which fills one config from the top down: ReadPreload
 * builds each group and ReadPoolSet each pool in it. The lookups return pointers into the config's
 * own vectors, so these must not be changed or moved while a pointer is in use.
 */
#include "core/pools/LightObjectPoolConfig.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/files/ConfigFile.h"
#include "core/pools/loading/ILightObjectLoader.h"

namespace game {
namespace {

using engine::Json;

// More copies made ahead than any screen shows at once would only cost the start its memory.
constexpr int MostPrecount = 1000;

LightObjectPoolSet ReadPoolSet(const engine::JsonField& json) {
    const auto mode = json.Find("poolMode");
    const std::string name = mode ? mode->Text() : "SetActive";
    // A missing poolMode gives the name "SetActive", which passes this test, so `mode` is only
    // dereferenced when the field was found.
    if (name != "SetActive" && name != "TransPosition") mode->Refuse("SetActive or TransPosition");
    return {json["assetPath"].Text(),
            name == "SetActive" ? LightObjectPoolMode::SetActive : LightObjectPoolMode::TransPosition,
            json.Int("instancePrecount", 0, 0, MostPrecount)};
}

LightObjectPoolPreload ReadPreload(const engine::JsonField& json) {
    LightObjectPoolPreload group{json["name"].Text()};
    group.space = json.Text("space", group.space);
    group.autoPreload = json.Bool("autoPreload", false);
    for (const engine::JsonField& set : json["poolSets"].Elements()) group.poolSets.push_back(ReadPoolSet(set));
    return group;
}

}  // namespace

const LightObjectPoolSet* LightObjectPoolPreload::GetPoolSet(const std::string& poolId) const {
    // With the same path listed twice, the first entry wins; an unknown path gives null.
    const auto found = std::ranges::find(poolSets, poolId, &LightObjectPoolSet::assetPath);
    return found != poolSets.end() ? &*found : nullptr;
}

const LightObjectPoolPreload* LightObjectPoolConfig::GetPreload(const std::string& name) const {
    const auto found = std::ranges::find(preloadConfigs, name, &LightObjectPoolPreload::name);
    return found != preloadConfigs.end() ? &*found : nullptr;
}

LightObjectPoolConfig LightObjectPoolConfig::Load() {
    LightObjectPoolConfig config;
    ReadConfigFile("LightObjectPoolConfig", [&](const engine::JsonField& json) {
        if (const auto type = json.Find("ObjectLoaderType")) {
            config.ObjectLoaderType = type->Text();
            // These are the two names that ILightObjectLoader::Find knows. Another name is refused
            // here, at load time, rather than throwing when the first pool is loaded.
            if (config.ObjectLoaderType != "DefaultObjectLoader" && config.ObjectLoaderType != "AddressablesLoader")
                type->Refuse("DefaultObjectLoader or AddressablesLoader");
        }
        for (const engine::JsonField& group : json["preloadConfigs"].Elements()) {
            config.preloadConfigs.push_back(ReadPreload(group));
        }
    });
    return config;
}

}  // namespace game
