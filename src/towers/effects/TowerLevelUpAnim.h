#pragma once

#include <string>

#include "core/Prelude.h"

namespace game {

class SpineController;

// One copy of the level-up effect. It becomes a child of the tower that it plays on, and dies with it.
class TowerLevelUpAnim : public Component {
public:
    void PlayeAnim(SceneObject& tower, Callback<> onComplete);

    Handle<SpineController> spineController;
};

}  // namespace game
