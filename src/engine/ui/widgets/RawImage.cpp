#include "engine/ui/widgets/RawImage.h"

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

namespace engine {

void RawImage::OnDraw(Painter& painter, const Paint& paint) {
    if (!texture) return;
    const Box area = GetRect().LocalBox();
    Mesh mesh;
    mesh.AddTiled(area, tiled ? texture->size : area.Size(), offset);
    ApplyModifiers(mesh);
    painter.Draw(texture.get(), mesh, Object().ToWorld(), paint);
}

}  // namespace engine
