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
    int _totalCount = 0;
    int _currentCount = 0;
};

}  // namespace game
