#pragma once

#include "core/singletons/Singleton.h"

namespace game {

// Counts and loads what start-up waits for, and posts LoadingProgress after each item.
class LoadResManager : public Singleton<LoadResManager> {
public:
    Routine InitTotalCount();
    Routine DoLoad();
    void PostProgress();

private:
    std::optional<int> tableCount;
    // The pool's automatic batch as it was when counting, or -1 when it had not started.
    int countedBatch = -1;
    int _totalCount = 0;
    int _currentCount = 0;
};

}  // namespace game
