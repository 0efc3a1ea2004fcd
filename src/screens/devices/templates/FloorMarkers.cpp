// The markers that lie on the map: the frame round a tapped cell, and the arrow at a free room's door.

#include "battle/map/MapManager.h"
#include "engine/animation/ClipPlayer.h"
#include "screens/devices/DeviceItemUtil.h"
#include "screens/guide/GuideItem.h"
#include "towers/templates/TowerParts.h"

namespace game {

namespace {

// Over the marks of the free cells.
constexpr int MarkerOrder = 1;

void BuildSelection(Builder root) {
    tower_parts::AddPicture(root.Child("Frame"), "Towers/Effects/selection", MarkerOrder);
    tower_parts::AddClip(root, "CellSelection");
}

void BuildGuideItem(Builder root) {
    tower_parts::AddPicture(root.Child("Arrow"), "Towers/Effects/way_in", MarkerOrder);
    root.Add<GuideItem>().m_animation = tower_parts::AddClip(root, "WayIn");
}

const RegisterTemplates templates{{DeviceItemUtil::SelectItemPath, BuildSelection},
                                  {MapManager::GuidePath, BuildGuideItem}};

}  // namespace

}  // namespace game
