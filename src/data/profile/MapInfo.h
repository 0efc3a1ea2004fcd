#pragma once

namespace game {

// How far the user has come on one map. The field names are the JSON keys.
struct MapInfo {
    int Id = 0;
    int UnlockCondition = 0;  // the map that has to be won first
    bool Unlock = false;
    bool Pass = false;
};

}  // namespace game
