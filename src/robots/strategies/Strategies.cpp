/*
 * Looks a strategy up by comparing the name with the type name of each listed class, kind by kind;
 * the first match is made.
 */
#include "robots/strategies/Strategies.h"

#include "core/utils/TypeName.h"

namespace game {

std::unique_ptr<PlannedRobotAI> MakeStrategy(const std::string& className) {
    using namespace plan;
    for (auto list : {AttackStrategies, BalanceStrategies, DefenceStrategies, ProductStrategies}) {
        for (const StrategyClass& strategy : list()) {
            if (TypeName(strategy.type) == className) return strategy.make();
        }
    }
    return nullptr;
}

}  // namespace game
