#pragma once

#include "core/pools/LightObjectPool.h"

namespace game {

// Put on a pool's root object, it mirrors that pool's mode and its number of free objects for a debugger.
class LOPDebugHandler : public Component {
public:
    Handle<LightPool> pool;
    int PoolMode = 0;
    int PoolObjectCount = 0;

private:
    void OnCreate() override { pool = LightObjectPool::Instance().GetPool(Name()); }
    void OnStart() override { PoolMode = pool ? static_cast<int>(pool->lightObjectPoolMode) : 0; }
    void OnUpdate() override { PoolObjectCount = pool ? std::ssize(pool->Cache()) : 0; }
};

}  // namespace game
