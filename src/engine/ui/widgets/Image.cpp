#include "engine/ui/widgets/Image.h"

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

bool IsSliced(const Sprite& sprite) {
    return sprite.border.left + sprite.border.top + sprite.border.right + sprite.border.bottom > 0;
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite) GetRect().SetSize(sprite->size);
}

bool Image::HasHoleAt(Vec2 localPoint) const {
    if (alphaHitThreshold <= 0 || !sprite) return false;
    const Box area = Area();
    return !area.Contains(localPoint) || sprite->AlphaAt((localPoint - area.min) / area.Size()) < alphaHitThreshold;
}

Box Image::Area() const {
    const Box box = GetRect().LocalBox();
    if (!keepAspect || !sprite || IsSliced(*sprite)) return box;
    const Vec2 room = box.Size() / sprite->size;
    return Box::Around(box.Center(), sprite->size * std::min(room.x, room.y));
}

void Image::OnDraw(Painter& painter, const Paint& paint) {
    if ((!sprite && !solid) || fillAmount <= 0) return;
    Box area = Area();
    mesh.quads.clear();
    if (sprite && IsSliced(*sprite) && (fillAmount >= 1 || fillFrom == FillFrom::Left)) {
        area.max.x = Lerp(area.min.x, area.max.x, Clamp01(fillAmount));
        mesh.AddSliced(*sprite, area);
    } else if (fillAmount < 1) {
        mesh.AddFilled(area, fillFrom, fillAmount);
    } else {
        mesh.Add(area);
    }
    ApplyModifiers(mesh);
    painter.Draw(sprite.get(), mesh, Object().ToWorld(), paint);
}

}  // namespace engine
