/*
 * Moves a pooled copy of the effect onto a tower, plays its animation once and then tells the
 * caller.
 */
#include "towers/effects/TowerLevelUpAnim.h"

#include "battle/feedback/SpineController.h"

namespace game {
namespace {

const AnimationAsk Burst{"dead", "rigs/towers/level_up.json", "the effect of a tower's new level plays"};

}  // namespace

void TowerLevelUpAnim::PlayeAnim(SceneObject& tower, Callback<> onComplete) {
    Object().SetParent(tower, Keep::Local);
    Object().SetLocalPosition({0, 0});
    // Set before the animation starts, and on each use, because a reused copy would otherwise call
    // back for its previous tower.
    spineController->SetComplete({this, [onComplete](const std::string&) { onComplete(); }});
    Object().SetActive(true);
    spineController->PlayAnim(Burst, false, 1);
}

}  // namespace game
