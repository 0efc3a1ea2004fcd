#include "towers/producers/ATMTower.h"

#include "core/events/EventManager.h"
#include "robots/RobotAIHelper.h"
#include "towers/RoomEvents.h"

namespace game {

void ATMTower::Init() {
    PropTower::Init();
    EventManager::Instance().RegisterEvent(GameEventType::CheckATM, {this, &ATMTower::CheckATM});
    payee = Payee::RobotOrElseUser(RobotAIHelper::Instance().FindRobotHasTower(this));
}

void ATMTower::ReturnPool() {
    EventManager::Instance().UnRegisterEvent(GameEventType::CheckATM, {this, &ATMTower::CheckATM});
}

void ATMTower::CheckATM(const EventArgs& args) {
    if (IsForRoom(args, RoomName())) payee.AddCoins(args.Int(1));
}

}  // namespace game
