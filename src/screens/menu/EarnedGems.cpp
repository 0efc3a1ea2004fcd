/*
 * Keeps earned gems as debts, paid either by the callback that `Owe` returns or when the game
 * quits, whichever comes first.
 */
#include "screens/menu/EarnedGems.h"

#include "battle/match/Brennock.h"
#include "data/profile/PlayerInfoManager.h"
#include "engine/base/Frame.h"
#include "net/store/MyStoreManager.h"

namespace game {
namespace {

using PayAction = MyStoreManager::PayAction;

// These gems do not wait for the server's answer.
void Grant(PayAction action, int item, int gems) {
    MyStoreManager::Instance().RecordGem(action, std::to_string(item), gems);
    PlayerInfoManager::Instance().UpdateGem(gems);
}

void Settle(std::function<void()>& debt) {
    // The debt is emptied before it is paid, so settling it twice, or again from within the
    // payment, grants nothing more.
    if (debt) std::exchange(debt, nullptr)();
}

}  // namespace

void EarnedGems::Initialize() {
    Frame::On(Phase::Quitting, {this, [this] {
                                    for (const auto& debt : debts) Settle(*debt);
                                }});
}

Callback<> EarnedGems::Owe(std::function<void()> pay) {
    std::erase_if(debts, [](const auto& debt) { return !*debt; });
    const auto debt = debts.emplace_back(std::make_shared<std::function<void()>>(std::move(pay)));
    return {this, [debt] { Settle(*debt); }};
}

Callback<> EarnedGems::OweMatch(int gems) {
    // The map is noted when the debt is made, as the current one may have changed by the time it
    // is paid.
    return Owe([gems, mapId = Brennock::Instance()->curMapID] { Grant(PayAction::Play, mapId, gems); });
}

Callback<> EarnedGems::OweMatchAndLevel(int gems, int newLevel, int reward) {
    // The match's gems are a debt of their own, so at quitting they are paid once, whichever of
    // the two is settled first.
    return Owe([payMatch = OweMatch(gems), newLevel, reward] {
        payMatch();
        Grant(PayAction::PlayerLevelUp, newLevel, reward);
    });
}

}  // namespace game
