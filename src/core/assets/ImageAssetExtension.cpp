/*
 * Puts loaded pictures and rigs on widgets. The public functions reduce their argument to a path
 * and pass Fill a setter for their kind of widget; Fill clears the widget, loads the asset, sets
 * it and reports. LoadSprite and LoadRowSprite go through LoadImage, which wraps the callback to
 * switch the image back on.
 */
#include "core/assets/ImageAssetExtension.h"

#include "core/assets/AssetManager.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RawImage.h"

namespace game::ImageAssetExtension {
namespace {

// The widget owns the load's callback, which matters because the setters use their handle without
// a test. A failed load passes null: the widget stays empty and `onDone` still runs.
template <class T, class Set>
void Fill(Owner widget, const std::string& assetPath, Set set, Callback<> onDone) {
    set(nullptr);
    if (assetPath.empty()) return onDone();
    AssetManager::LoadAsset<T>(assetPath, {widget, [set, onDone](Asset<T> asset) {
                                               set(std::move(asset));
                                               onDone();
                                           }});
}

void SetImage(Handle<Image> image, const std::string& assetPath, Callback<> onDone) {
    const auto set = [image](Asset<Sprite> sprite) { image->sprite = std::move(sprite); };
    Fill<Sprite>(image, assetPath, set, std::move(onDone));
}

void LoadImage(Handle<Image> image, const std::string& assetPath, Handler<Asset<Sprite>> onDone) {
    image->SetEnabled(false);
    // `loads` records whether a path was given, not whether the load worked: an empty path leaves
    // the image disabled.
    SetImage(image, assetPath, {image, [image, onDone, loads = !assetPath.empty()] {
                                    image->SetEnabled(loads);
                                    onDone(image->sprite);
                                }});
}

}  // namespace

void SetSpriteIfAny(Handle<Image> image, const std::optional<Picture>& picture, Callback<> onDone) {
    // No picture becomes an empty path, which Fill answers by clearing the image and calling back
    // at once.
    SetImage(image, picture ? picture->Name() : std::string(), std::move(onDone));
}

void SetSprite(Handle<Image> image, const Picture& picture, Callback<> onDone) {
    SetImage(image, picture.Name(), std::move(onDone));
}

void LoadSprite(Handle<Image> image, const Picture& picture, Handler<Asset<Sprite>> onDone) {
    LoadImage(image, picture.Name(), std::move(onDone));
}

void LoadRowSprite(Handle<Image> image, const std::string& assetPath, Handler<Asset<Sprite>> onDone) {
    LoadImage(image, assetPath, std::move(onDone));
}

void SetSprite(Handle<SpriteRenderer> renderer, const Picture& picture, Callback<> onDone) {
    const auto set = [renderer](Asset<Sprite> sprite) { renderer->sprite = std::move(sprite); };
    Fill<Sprite>(renderer, picture.Name(), set, std::move(onDone));
}

void SetTexture(Handle<RawImage> image, const std::string& assetPath, Callback<> onDone) {
    // The texture is held as a sprite asset too, so it takes the same load as the other images.
    const auto set = [image](Asset<Sprite> texture) { image->texture = std::move(texture); };
    Fill<Sprite>(image, assetPath, set, std::move(onDone));
}

void SetSpine(Handle<Skeleton> skeleton, const std::string& assetPath, Callback<> onDone) {
    // The setter also receives the null that Fill passes first, so the old rig is replaced by none
    // while the new one loads.
    const auto set = [skeleton](Asset<Rig> rig) { skeleton->SetRig(std::move(rig)); };
    Fill<Rig>(skeleton, assetPath, set, std::move(onDone));
}

}  // namespace game::ImageAssetExtension
