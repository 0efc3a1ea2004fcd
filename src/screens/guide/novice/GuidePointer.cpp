/*
 * Gives each load a throwaway Tracked as its owner, so that resetting the owner calls off the
 * callback and one Remove covers both a pending and an arrived object.
 */
#include "screens/guide/novice/GuidePointer.h"

#include "core/assets/AssetManager.h"

namespace game {

void GuidePointer::Load(const std::string& path, std::function<void(SceneObject&)> place) {
    Remove();
    loading = std::make_unique<Tracked>();
    AssetManager::GetGameObjectAsync(path, {loading.get(), [this, place](SceneObject& arrived) {
                                                object = arrived;
                                                place(arrived);
                                            }});
}

void GuidePointer::Remove() {
    loading.reset();
    if (object) object->Destroy();
    object = nullptr;
}

}  // namespace game
