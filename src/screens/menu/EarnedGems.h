#pragma once

#include "core/singletons/Singleton.h"

namespace game {

// Gems that the user has earned but that are still on their way to the counter. Each Owe returns the action that
// reports and adds them, once; whatever is still owed when the user quits is paid then.
class EarnedGems : public Singleton<EarnedGems> {
public:
    // For the match that has just been played.
    Callback<> OweMatch(int gems);
    Callback<> OweMatchAndLevel(int gems, int newLevel, int reward);

private:
    void Initialize() override;
    Callback<> Owe(std::function<void()> pay);

    // Those that are paid are empty.
    std::vector<std::shared_ptr<std::function<void()>>> debts;
};

}  // namespace game
