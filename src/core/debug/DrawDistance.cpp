/*
 * Draws a tower's range as a sprite created at start, so `range` must be set before OnStart.
 */
#include "core/debug/DrawDistance.h"

#include "engine/render/world/SpriteRenderer.h"
#include "engine/system/Application.h"

namespace game {
namespace {

const engine::PictureAsk Range{"Assets/Asset/Debug/range.png", "the verbose game draws round a tower as its range"};

}  // namespace

void DrawDistance::OnStart() {
    constexpr int AboveTheWorld = 100;
    if (!Application::Options().verbose) return;
    auto& ring = Scene::Create("Range", Object()).Add<SpriteRenderer>(Range, AboveTheWorld);
    // `range` is a radius and the size a full width: 3 gives 6.
    ring.SetSize(Vec2(2 * range));
}

}  // namespace game
