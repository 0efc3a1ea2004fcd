/*
 * Draws the vignette over the whole canvas, whatever the view, and follows the main camera while
 * there is one.
 */
#include "battle/map/scenery/Atmosphere.h"

#include "engine/render/Painter.h"
#include "engine/render/camera/Camera.h"

namespace game {

void Atmosphere::Draw(Painter& painter, const View&) {
    painter.Draw(vignette.get(), Box{{0, 0}, CanvasSize}, {});
}

void Atmosphere::OnUpdate() {
    if (const Handle<Camera> camera = Camera::Main()) Object().SetPosition(camera->Position());
}

}  // namespace game
