/*
 * Keeps one loaded effect as the model and lends a pooled copy of it to each tower that levels up.
 * Init must come first, since it sets the pool that the other steps use.
 */
#include "towers/effects/TowerAnimController.h"

#include "core/assets/AssetManager.h"
#include "core/pools/ObjectPool.h"
#include "core/startup/GameManager.h"
#include "towers/effects/TowerLevelUpAnim.h"

namespace game {

void TowerAnimController::Init() {
    pool = GameManager::Instance()->Object().GetOrAdd<ObjectPool>();
    const auto keep = [this](SceneObject& effect) {
        // The model stays switched off under the pool's object; it is copied and not played
        // itself.
        effect.SetActive(false);
        effect.SetParent(pool->Object());
        levelUpAnim = effect;
    };
    AssetManager::GetGameObjectAsync(LevelUpAnimPath, {pool, keep});
}

void TowerAnimController::PlayLevelUpAnim(SceneObject& tower) {
    if (!levelUpAnim) return;
    const Handle<SceneObject> effect = pool->CreateObject("LevelUp", *levelUpAnim, {0, 0}, 0, false);
    // The copy goes back to the pool when its animation reports completion.
    effect->Get<TowerLevelUpAnim>()->PlayeAnim(tower, {pool, [this, effect] { pool->CollectObject(effect); }});
}

}  // namespace game
