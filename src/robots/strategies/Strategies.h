#pragma once

#include <memory>
#include <string>
#include <vector>

#include "robots/strategies/PlannedRobotAI.h"

namespace game {

// A new strategy of the class with this name, such as "AttackRobotAI_Lv3"; null when there is none.
// Each kind has a class for each of the maps 1 to 5 and a plain one for any other map.
std::unique_ptr<PlannedRobotAI> MakeStrategy(const std::string& className);

namespace plan {

struct StrategyClass {
    const std::type_info& type;
    std::unique_ptr<PlannedRobotAI> (*make)();
};
using StrategyList = std::vector<StrategyClass>;

template <class Strategy>
std::unique_ptr<PlannedRobotAI> Make() {
    return std::make_unique<Strategy>();
}

template <class... Strategies>
StrategyList ListOf() {
    return {{typeid(Strategies), Make<Strategies>}...};
}

StrategyList AttackStrategies();
StrategyList BalanceStrategies();
StrategyList DefenceStrategies();
StrategyList ProductStrategies();

}  // namespace plan
}  // namespace game
