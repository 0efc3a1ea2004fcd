#include "data/BuildMarkers.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Template.h"
#include "engine/render/world/SpriteRenderer.h"

namespace game {
namespace {

void BuildMarker(Builder root) {
    root.Add<ClipPlayer>("clips/BuildMarker.json");
    root.Child("Mark").Add<SpriteRenderer>("Assets/Asset/GameComn/Sprites/build_marker.png");
}

const RegisterTemplates templates{{BuildMarkers::TemplatePath, BuildMarker}};

}  // namespace
}  // namespace game
