#include "robots/goals/RobotRepairDoorBehaviour.h"

#include "battle/characters/RobotController.h"
#include "core/events/EventManager.h"
#include "core/time/TimeManager.h"
#include "robots/debug/RobotAIDebugInfo.h"

namespace game {

void RobotRepairDoorBehaviour::DoBehaviour(RobotState*) {
    ResetData();
    // The robot owns the tick, so the repair ends with it.
    const auto tick = [this, keptAlive = shared_from_this()](int time) { Tick(time); };
    TimeManager::Instance().RegistTimeEvent(robot()->m_name, {Owner(robot()), tick});
    isCooling = true;
}

void RobotRepairDoorBehaviour::Tick(int time) {
    // As MaxCD falls by one with each step, the steps come nine ticks apart.
    if (!isCooling || (time - MaxCD) % TimeManager::TicksPerSecond != 0) return;
    --MaxRepairTime;
    --MaxCD;
    if (MaxRepairTime >= 0) EventManager::Instance().PostEvent(GameEventType::FixDoor, {robot()->room, repaireCount});
    if (MaxCD <= 0) {
        TimeManager::Instance().UnRegistTimeEvent(robot()->m_name);
        ResetData();
    }
}

void RobotRepairDoorBehaviour::ResetData() {
    MaxCD = StepsInCycle;
    MaxRepairTime = RepairsInCycle;
    isCooling = false;
}

void RobotRepairDoorBehaviour::GetStatus(RobotAIDebugInfo& info) {
    info.AddInfo("修门行为");
}

}  // namespace game
