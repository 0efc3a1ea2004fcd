/*
 * A graphic whose own colour is fully transparent skips OnDraw altogether. Mesh modifiers run in
 * component order on the same mesh, so each works on what the earlier ones left.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Painter.h"
#include "engine/ui/MeshModifier.h"

namespace engine {

void Graphic::Draw(Painter& painter, Color above) {
    if (color.a > 0) OnDraw(painter, {.tint = color * above, .grey = IsGrey()});
}

void Graphic::ApplyModifiers(Mesh& mesh) const {
    for (const auto& component : Object().Components()) {
        auto* modifier = dynamic_cast<MeshModifier*>(component.get());
        if (modifier && modifier->IsActiveAndEnabled()) modifier->ModifyMesh(mesh);
    }
}

}  // namespace engine
