#include "core/pools/PoolObjectMark.h"

#include "core/pools/LightObjectPool.h"

namespace game {

void PoolObjectMark::EnableAutoRecyle(float time) {
    autoRecyle = true;
    autoRecyleTime = time;
}

void PoolObjectMark::onRecyle() {
    autoRecyleTimer = 0;
    autoRecyle = false;
}

void PoolObjectMark::OnFixedUpdate() {
    if (!handedOut || (ignoreSceneHandle && !autoRecyle)) return;
    LightObjectPool& pools = LightObjectPool::Instance();
    if (autoRecyle) autoRecyleTimer += FixedStepSeconds;
    // The sum of the steps may fall a hair short of a time that is a whole number of them.
    const bool timeIsUp = autoRecyle && autoRecyleTimer >= autoRecyleTime - FixedStepSeconds / 100;
    const bool sceneChanged = !ignoreSceneHandle && applySceneHandle != pools.CurrentSceneHandle();
    if (sceneChanged || timeIsUp) pools.RecyleAsset(Object());
}

}  // namespace game
