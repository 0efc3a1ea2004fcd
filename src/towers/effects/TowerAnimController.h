#pragma once

#include "core/Singleton.h"

namespace game {

class ObjectPool;

// Plays the level-up effect on towers, from a pool of copies.
class TowerAnimController : public Singleton<TowerAnimController> {
public:
    static constexpr const char* LevelUpAnimPath = "Assets/Asset/GameComn/Prefab/LevelUpEffeft.prefab";

    // Loads the effect. Until it has arrived, level-ups show none.
    void Init();
    void PlayLevelUpAnim(SceneObject& tower);

private:
    Handle<ObjectPool> pool;
    Handle<SceneObject> levelUpAnim;
};

}  // namespace game
