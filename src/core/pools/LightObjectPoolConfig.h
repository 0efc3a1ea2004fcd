#pragma once

#include <string>
#include <vector>

namespace game {

// How a pool hides a free object: by switching it off, or by moving it far away.
enum class LightObjectPoolMode { SetActive = 0, TransPosition = 1 };

// One pool; the template's path is also its id.
struct LightObjectPoolSet {
    std::string assetPath;
    LightObjectPoolMode poolMode = LightObjectPoolMode::SetActive;
    int instancePrecount = 0;
};

// Pools that are loaded and released together.
struct LightObjectPoolPreload {
    const LightObjectPoolSet* GetPoolSet(const std::string& poolId) const;

    std::string name;
    std::string space = "Common";
    bool autoPreload = false;
    std::vector<LightObjectPoolSet> poolSets;
};

// Which pools there are: resources/config/LightObjectPoolConfig.json.
struct LightObjectPoolConfig {
    // A missing or malformed file ends the run.
    static LightObjectPoolConfig Load();
    const LightObjectPoolPreload* GetPreload(const std::string& name) const;

    std::string ObjectLoaderType = "DefaultObjectLoader";
    std::vector<LightObjectPoolPreload> preloadConfigs;
};

}  // namespace game
