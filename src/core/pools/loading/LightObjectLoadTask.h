#pragma once

#include <any>

#include "core/pools/loading/ILightObjectLoader.h"

namespace game {

// The load of one template for a pool. Its completion is called once, whether the load succeeded or failed.
class LightObjectLoadTask {
public:
    using Completion = Callback<const LightObjectLoadTask&>;

    static std::shared_ptr<LightObjectLoadTask> CreateTask(std::string assetID, std::string assetPath,
                                                           std::unique_ptr<ILightObjectLoader> loader,
                                                           Completion onLoadComplete, std::any userData);
    void BeginTask();
    void Tick();
    bool isComplete() const { return assetLoader->isComplete(); }

    std::string assetID;
    std::string assetPath;
    std::unique_ptr<ILightObjectLoader> assetLoader;
    Completion onLoadComplete;
    std::any userData;
    Asset<Template> loadedAsset;
    bool isRunning = false;
};

}  // namespace game
