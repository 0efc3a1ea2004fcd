// The templates of the two towers that every room starts with.

#include "battle/feedback/Bars.h"
#include "battle/feedback/Progress.h"
#include "battle/feedback/SpineController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/render/world/SpriteRenderer.h"
#include "towers/DiggingTower.h"
#include "towers/DoorTower.h"
#include "towers/TowerManager.h"
#include "towers/templates/TowerParts.h"

namespace game::tower_parts {
namespace {

// Starts with the first picture of the mine and marks a spot to its lower left where a character
// stands.
void BuildDiggingTower(Builder root) {
    auto& tower = AddTower<DiggingTower>(root, TowerFunctionType::Product);
    tower.towerSR = AddPicture(AddBody(root), "ComnRes/Building/Dig/mine_map_1");
    tower.characterStayPos = root.Child("StayPos").At(-0.6f, -0.45f);
    AddUpgradeHint(root, tower, {0.72f, 0.5f});
}

// Builds a tool and its spark under one switched-off object. The clip that the caller adds plays
// on enable, so switching the object on is enough to start the work animation. The spark is
// ordered one above the tool, so that it is drawn over it.
Builder AddRepair(Builder root, const std::string& name, const std::string& tool, Vec2 grip, Vec2 spark) {
    const Builder repair = root.Child(name).Inactive();
    AddPicture(repair.Child("Tool").At(grip), "Towers/Door/" + tool, EffectOrder);
    AddPicture(repair.Child("Spark").At(spark), "Towers/Effects/glint", EffectOrder + 1);
    return repair;
}

// Wires up the parts that DoorTower switches and moves later: the leaf, the thorns, the points
// where it is struck, two repair animations and the blood bar. A part left unset here would stay
// null in the component.
void BuildDoorTower(Builder root) {
    auto& door = AddTower<DoorTower>(root, TowerFunctionType::Defence);
    door.m_collider = root.Add<Collider>().SetBox({0.99f, 0.8f});
    const Builder body = AddBody(root);
    door.spineController = AddSkeleton(body.Child("Leaf"), "door");
    // A picture apart from the leaf's skeleton and ordered above it, so thorns can come and go
    // without touching the door's animation.
    door.thornRender = AddPicture(body.Child("Thorns"), "Towers/Door/thorns", 1);
    // The two points mirror each other, 0.75 above and below the door's centre.
    door.m_attackTopTrans = root.Child("AttackTop").At(0, 0.75f);
    door.m_attackBottomTrans = root.Child("AttackBottom").At(0, -0.75f);
    door.harmShowPos = root.Child("HarmPos").At(0, 0.2f);
    AddUpgradeHint(root, door, {0.58f, 0.3f});

    // Hammer and wrench are separate objects with separate clips, so that either can be shown
    // without the other.
    const Builder hammer = AddRepair(root, "Hammer", "hammer", {0.42f, -0.2f}, {-0.1f, 0});
    door.m_fixObj = hammer;
    door.m_fixAnimation = AddClip(hammer, "DoorHammer");
    const Builder wrench = AddRepair(root, "Wrench", "wrench", {-0.36f, -0.24f}, {0.06f, 0.1f});
    door.m_repaireFixObj = wrench;
    door.m_repaireFixAnimation = AddClip(wrench, "DoorWrench");

    const Builder bar = root.Child("Bar").At(0, 0.56f);
    door.bloodProgress = AddBar(bar, 0.9f, colors::Good);
    // Takes the first renderer found under the bar, so it relies on AddBar placing the background
    // ahead of the value's renderer.
    door.m_progressBg = bar.Object().GetInChildren<SpriteRenderer>();
    door.m_progressForground = door.bloodProgress->valueRender;
    // A new door shows no bar. The renderers are disabled while the bar's object stays active, so
    // both must be enabled again to show it.
    door.m_progressBg->SetEnabled(false);
    door.m_progressForground->SetEnabled(false);
}

// Both builders are listed under the path of their tower type; a room tower of another type would
// need its own entry.
const RegisterTemplates templates{{TowerManager::TemplatePath(TowerType::DigTower), BuildDiggingTower},
                                  {TowerManager::TemplatePath(TowerType::DoorTower), BuildDoorTower}};

}  // namespace

}  // namespace game::tower_parts
