#pragma once

#include <optional>

#include "core/Handler.h"
#include "engine/render/PictureAsk.h"

namespace engine {
class Image;
class RawImage;
class Skeleton;
class Sprite;
class SpriteRenderer;
}  // namespace engine

// Fills a widget from an asset path: it is emptied at once and set when the load completes, if it still lives.
// `onDone` comes then, or at once for an empty path.
namespace game::ImageAssetExtension {

using Picture = engine::Asked<engine::PictureAsk>;

// None empties the image.
void SetSpriteIfAny(Handle<Image> image, const std::optional<Picture>& picture, Callback<> onDone = {});
void SetSprite(Handle<Image> image, const Picture& picture, Callback<> onDone = {});
// The image is also disabled until then.
void LoadSprite(Handle<Image> image, const Picture& picture, Handler<Asset<Sprite>> onDone = {});
// A picture that a table's row names, whose key the table's own check resolves.
void LoadRowSprite(Handle<Image> image, const std::string& assetPath, Handler<Asset<Sprite>> onDone = {});
void SetSprite(Handle<SpriteRenderer> renderer, const Picture& picture, Callback<> onDone = {});
void SetTexture(Handle<RawImage> image, const std::string& assetPath, Callback<> onDone = {});
void SetSpine(Handle<Skeleton> skeleton, const std::string& assetPath, Callback<> onDone = {});

}  // namespace game::ImageAssetExtension
