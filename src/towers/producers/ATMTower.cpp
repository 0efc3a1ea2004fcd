/*
 * Turns room events into coins for an owner chosen once in Init; registration lasts from Init to
 * ReturnPool.
 */
#include "towers/producers/ATMTower.h"

#include "core/events/EventManager.h"
#include "robots/RobotAIHelper.h"
#include "towers/RoomEvents.h"

namespace game {

void ATMTower::Init() {
    PropTower::Init();
    EventManager::Instance().RegisterEvent(GameEventType::CheckATM, {this, &ATMTower::CheckATM});
    robotController = RobotAIHelper::Instance().FindRobotHasTower(this);
    payee = Payee::RobotOrElseUser(robotController);
}

void ATMTower::ReturnPool() {
    // Must name the same event and method as in Init, or the tower would stay registered.
    EventManager::Instance().UnRegisterEvent(GameEventType::CheckATM, {this, &ATMTower::CheckATM});
}

void ATMTower::CheckATM(const EventArgs& args) {
    // Argument 1 is the amount of coins.
    if (IsForRoom(args, RoomName())) payee.AddCoins(args.Int(1));
}

}  // namespace game
