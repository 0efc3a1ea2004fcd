/*
 * Applies keyed channels to one object, relative to the pose it had when the target was made. The
 * constructor also finds which colour and alpha to drive, and Show writes only the channels that
 * have keys.
 */
#include "engine/animation/ClipTarget.h"

#include "engine/render/world/Drawable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

ClipTarget::ClipTarget(SceneObject& target)
    : object(target),
      unitsPerPixel(target.GetInParents<Rect>() ? 1 : UnitsPerPixel),
      restPosition(target.LocalPosition()),
      restRotation(target.LocalRotation()),
      restScale(target.LocalScale()) {
    const auto paint = [this](auto& drawn) {
        color = {&drawn.color, drawn};
        alpha = {&drawn.color.a, drawn};
    };
    if (const auto drawable = target.Get<Drawable>()) paint(*drawable);
    if (const auto graphic = target.Get<Graphic>()) paint(*graphic);
    // Comes last so that a group's alpha wins over a drawable's or graphic's own, while tint still
    // goes to their colour.
    if (const auto group = target.Get<CanvasGroup>()) alpha = {&group->alpha, *group};
}

void ClipTarget::Show(const Channels& channels, float time) const {
    if (!object) return;
    // Offsets start from the rest position, so repeated calls don't add up: on a canvas, rest x 10
    // with a move of 3 gives 13 each time.
    if (channels.move) object->SetLocalPosition(restPosition + channels.move.At(time) * unitsPerPixel);
    if (channels.rotate) object->SetLocalRotation(restRotation + channels.rotate.At(time));
    if (channels.scale) object->SetLocalScale(restScale * channels.scale.At(time));
    // Tint keeps the present alpha, which the alpha channel sets by itself.
    if (channels.tint && color) *color = channels.tint.At(time).WithAlpha(color->a);
    if (channels.alpha && alpha) *alpha = Clamp01(channels.alpha.At(time));
    if (const float* active = channels.active.Latest(time)) object->SetActive(*active != 0);
}

}  // namespace engine
