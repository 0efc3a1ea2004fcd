#pragma once

#include <string>

#include "core/Prelude.h"
#include "robots/debug/RobotAIDebugInfo.h"

namespace game {

class RobotController;

// Sits beside a RobotController and mirrors its purse, strategy, stage and current goal for whoever inspects it.
class RobotAIDebugger : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;

    std::string AIMoudleName;
    int Coin = 0;
    int Electric = 0;
    std::string CurState;
    bool ShowBehaviourInfo = false;
    RobotAIDebugInfo CurBehaviourInfo;
    Handle<RobotController> robot;
};

}  // namespace game
