#pragma once

#include "core/singletons/SingletonMono.h"

namespace game {

// An empty manager to try things out on. It never becomes the instance.
class Test : public SingletonNotDestory<Test> {
    bool TakesOver() override { return false; }
};

}  // namespace game
