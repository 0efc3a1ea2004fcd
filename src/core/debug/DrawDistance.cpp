#include "core/debug/DrawDistance.h"

#include "engine/render/world/SpriteRenderer.h"
#include "engine/system/Application.h"

namespace game {

void DrawDistance::OnStart() {
    constexpr int AboveTheWorld = 100;
    if (!Application::Options().verbose) return;
    auto& ring = Scene::Create("Range", Object()).Add<SpriteRenderer>("Assets/Asset/Debug/range.png", AboveTheWorld);
    ring.SetSize(Vec2(2 * range));
}

}  // namespace game
