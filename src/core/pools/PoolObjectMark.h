#pragma once

#include "core/Prelude.h"

namespace game {

// Sits on every object of a light pool. While the object is handed out, it gives it back when its time is up or the
// scene has changed.
class PoolObjectMark : public Component {
public:
    explicit PoolObjectMark(std::string poolId) : host_pool_id(std::move(poolId)) {}

    void EnableAutoRecyle(float time);
    void onRecyle();

    std::string host_pool_id;
    bool autoRecyle = false;
    float autoRecyleTime = 1;
    float autoRecyleTimer = 0;
    int applySceneHandle = 0;
    bool ignoreSceneHandle = false;
    // False from the moment it is given back until it is handed out again, so that it cannot be pooled twice.
    bool handedOut = false;

private:
    void OnFixedUpdate() override;
};

}  // namespace game
