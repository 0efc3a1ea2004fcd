/*
 * Registers a template whose root plays one clip and whose child draws the marker picture. Since
 * playOnEnable stays false here, the clip waits for a call to Play.
 */
#include "data/BuildMarkers.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Template.h"
#include "engine/render/world/SpriteRenderer.h"

namespace game {
namespace {

const engine::PictureAsk Mark{"Assets/Asset/GameComn/Sprites/build_marker.png",
                              "the room shows on a cell where a tower can be built"};

void BuildMarker(Builder root) {
    root.Add<ClipPlayer>("clips/BuildMarker.json");
    root.Child("Mark").Add<SpriteRenderer>(Mark);
}

const RegisterTemplates templates{{BuildMarkers::TemplatePath, BuildMarker}};

}  // namespace
}  // namespace game
