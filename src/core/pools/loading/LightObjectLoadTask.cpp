/*
 * Carries one template load from its start to its completion callback. BeginTask starts the
 * loader, and Tick must then be called until the loader is done.
 */
#include "core/pools/loading/LightObjectLoadTask.h"

namespace game {

std::shared_ptr<LightObjectLoadTask> LightObjectLoadTask::CreateTask(std::string assetID, std::string assetPath,
                                                                     std::unique_ptr<ILightObjectLoader> loader,
                                                                     Completion onLoadComplete, std::any userData) {
    return std::make_shared<LightObjectLoadTask>(LightObjectLoadTask{
        std::move(assetID), std::move(assetPath), std::move(loader), std::move(onLoadComplete), std::move(userData)});
}

void LightObjectLoadTask::BeginTask() {
    assetLoader->BeginTask(*this);
    isRunning = true;
}

void LightObjectLoadTask::Tick() {
    if (!isRunning || !isComplete()) return;
    // Cleared before the callback, so a further Tick does not report again.
    isRunning = false;
    // After an error loadedAsset stays empty; the completion has to ask the loader which case it
    // is.
    if (!assetLoader->isError()) {
        loadedAsset = assetLoader->getAsset();
        assetLoader->onLoadComplete(*this);
    }
    onLoadComplete(*this);
}

}  // namespace game
