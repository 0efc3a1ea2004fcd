/*
 * Builds the quads of a picture as nine slices, as a partial fill or as one plain area, and hands
 * them to the painter. Drawing and hit testing both start from Area, so the pointer is tested
 * against the same fitted rectangle that is drawn.
 */
#include "engine/ui/widgets/Image.h"

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/render/backend/Bitmap.h"

namespace engine {
namespace {

struct Silhouette {
    static Asset<Silhouette> Load(const std::string& key) {
        return std::make_shared<Silhouette>(Silhouette{Bitmap::Read(Assets::Path(key))});
    }
    // Bitmap rows count from the top and uv from the bottom: in a bitmap 100 high, a uv.y of 0.75
    // reads row 25.
    float AlphaAt(Vec2 uv) const { return pixels.At(uv.x * pixels.width, (1 - uv.y) * pixels.height).a / 255.0f; }

    Bitmap pixels;
};

}  // namespace

void Image::SetNativeSize() {
    if (sprite) GetRect().SetSize(sprite->size);
}

bool Image::HasHoleAt(Vec2 localPoint) const {
    if (alphaHitThreshold <= 0 || !sprite) return false;
    const Box area = Area();
    // The margins that keepAspect leaves free count as holes too.
    if (!area.Contains(localPoint)) return true;
    const Asset<Silhouette> silhouette = Assets::Get<Silhouette>(sprite->key);
    return silhouette && silhouette->AlphaAt((localPoint - area.min) / area.Size()) < alphaHitThreshold;
}

Box Image::Area() const {
    const Box box = GetRect().LocalBox();
    if (!keepAspect || !sprite || sprite->HasBorder()) return box;
    const Vec2 room = box.Size() / sprite->size;
    // The smaller ratio wins: a 100 by 50 sprite in a 200 by 200 box has room for 2 and 4 times
    // its size, and is drawn 200 by 100.
    return Box::Around(box.Center(), sprite->size * std::min(room.x, room.y));
}

void Image::OnDraw(Painter& painter, const Paint& paint) {
    if ((!sprite && !solid) || fillAmount <= 0) return;
    Box area = Area();
    mesh.quads.clear();
    // A bordered sprite partly filled from another side than the left is not sliced, but takes the
    // next branch.
    if (sprite && sprite->HasBorder() && (fillAmount >= 1 || fillFrom == FillFrom::Left)) {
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
