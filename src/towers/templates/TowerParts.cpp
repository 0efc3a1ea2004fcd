/*
 * Small builders shared by the tower and shot templates, which turn short names into asset paths
 * and add the matching components. They return the new component or child, so that a template can
 * store it in its tower.
 */
#include "towers/templates/TowerParts.h"

#include "battle/feedback/SpineController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/world/SortingGroup.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/ui/kit/Theme.h"

namespace game::tower_parts {

SpriteRenderer& AddPicture(Builder object, const std::string& name, int order) {
    return object.Add<SpriteRenderer>(Theme::Picture(name), order);
}

// Both components share one object, so a turret that rotates its controller's object rotates the
// skeleton too.
SpineController& AddSkeleton(Builder object, const std::string& rig, int order) {
    object.Add<Skeleton>("rigs/towers/" + rig + ".json", order);
    return object.Add<SpineController>();
}

ClipPlayer& AddClip(Builder object, const std::string& clip) {
    auto& player = object.Add<ClipPlayer>("clips/" + clip + ".json");
    // A clip on an inactive object waits until that object is switched on; hints and repair tools
    // rely on this.
    player.playOnEnable = true;
    return player;
}

Builder AddBody(Builder root) {
    const Builder body = root.Child("Body");
    // Gives the tower's standing parts one place in the drawing order as a group.
    body.Add<SortingGroup>(StandingOrder);
    return body;
}

void AddUpgradeHint(Builder root, BaseTower& tower, Vec2 position) {
    // Starts hidden. The tower gets both the object to switch on and the clip that then plays.
    const Builder hint = root.Child("UpgradeHint").At(position).Inactive();
    AddPicture(hint.Child("Arrow"), "Towers/Effects/arrow", EffectOrder);
    tower.m_upgrade = hint;
    tower.m_animation = AddClip(hint, "UpgradeHint");
}

}  // namespace game::tower_parts
