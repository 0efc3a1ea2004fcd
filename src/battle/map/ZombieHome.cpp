/*
 * Creates the home's marker on demand; later changes of x and y leave it in place.
 */
#include "battle/map/ZombieHome.h"

namespace game {

Handle<SceneObject> ZombieHome::GetPos() {
    if (!point) {
        point = Scene::Create("zHome", Object());
        point->SetPosition({x, y});
    }
    return point;
}

}  // namespace game
