/*
 * Sends earnings to the user's data or to a robot, at most one of them, as no factory sets both.
 */
#include "towers/producers/Payee.h"

#include "battle/characters/RobotController.h"
#include "data/PlayerDataManager.h"

namespace game {

Payee Payee::User() {
    Payee user;
    user.isUser = true;
    return user;
}

// An empty payee passes both tests by, so the amount is dropped.
void Payee::AddCoins(int amount) const {
    if (isUser) PlayerDataManager::Instance().AddCoins(amount);
    if (robot) robot->AddCoin(amount);
}

void Payee::AddElectric(int amount) const {
    if (isUser) PlayerDataManager::Instance().AddElectric(amount);
    if (robot) robot->AddElectric(amount);
}

}  // namespace game
