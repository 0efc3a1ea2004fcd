#include "towers/effects/TowerLevelUpAnim.h"

#include "battle/feedback/SpineController.h"

namespace game {

void TowerLevelUpAnim::PlayeAnim(SceneObject& tower, Callback<> onComplete) {
    Object().SetParent(tower, Keep::Local);
    Object().SetLocalPosition({0, 0});
    spineController->SetComplete({this, [onComplete](const std::string&) { onComplete(); }});
    Object().SetActive(true);
    spineController->PlayAnim(AnimName, false, 1);
}

}  // namespace game
