#include "net/store/MyStoreManager.h"

#include "net/store/PayNetwork.h"

namespace game {
namespace {

const char* ActionText(MyStoreManager::PayAction action) {
    using enum MyStoreManager::PayAction;
    switch (action) {
        case Test: return "test";
        case Ad: return "ad";
        case Play: return "play";
        case Talent: return "talent";
        case PlayerLevelUp: return "playerlvup";
    }
    return "";
}

}  // namespace

void MyStoreManager::RecordGem(PayAction payAction, const std::string& itemUId, int count, Callback<bool> onCompleted) {
    PayNetwork::RecordGems(ActionText(payAction), itemUId, count, std::move(onCompleted));
}

}  // namespace game
