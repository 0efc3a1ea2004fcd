/*
 * Loads the grey material as the component is created and puts it on the image, or takes it off,
 * on request.
 */
#include "screens/devices/rows/GrayBtn.h"

#include "core/assets/AssetManager.h"
#include "engine/ui/Material.h"
#include "engine/ui/widgets/Image.h"

namespace game {

void GrayBtn::OnCreate() {
    _adBtnBg = Object().Get<Image>();
    const auto keep = [this](Asset<Material> material) {
        grayMaterial = std::move(material);
        // Grey may have been asked for before the material came; that request had nothing to set,
        // so it is repeated here.
        if (wantsGray) SetGray(true);
    };
    AssetManager::LoadAsset<Material>(Material::GreyKey, {this, keep});
}

void GrayBtn::SetGray(bool gray) {
    wantsGray = gray;
    _adBtnBg->material = gray ? grayMaterial : nullptr;
}

}  // namespace game
