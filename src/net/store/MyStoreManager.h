#pragma once

#include "core/singletons/Singleton.h"

namespace game {

// The game's one way to tell the business server of gems granted or spent. It never touches the profile.
class MyStoreManager : public Singleton<MyStoreManager> {
public:
    enum class PayAction { Test, Ad, Play, Talent, PlayerLevelUp };

    // `count` is negative for gems spent, and `itemUId` may be empty. The report is sent once, and completes in a
    // later frame with whether the server accepted it.
    void RecordGem(PayAction payAction, const std::string& itemUId, int count, Callback<bool> onCompleted = {});
};

}  // namespace game
