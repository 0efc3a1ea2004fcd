/*
 * Draws the live texture's picture, or `texture` when no live texture is set, through one tiled
 * mesh.
 */
#include "engine/ui/widgets/RawImage.h"

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/video/RenderTexture.h"

namespace engine {

void RawImage::OnDraw(Painter& painter, const Paint& paint) {
    // A live texture without a picture draws nothing; it does not fall back to `texture`.
    const Asset<Sprite>& shown = liveTexture ? liveTexture->picture : texture;
    if (!shown) return;
    const Box area = GetRect().LocalBox();
    Mesh mesh;
    // An untiled picture is a single tile as large as the area.
    mesh.AddTiled(area, tiled ? shown->size : area.Size(), offset);
    ApplyModifiers(mesh);
    painter.Draw(shown.get(), mesh, Object().ToWorld(), paint);
}

}  // namespace engine
