/*
 * Pays out coins on a timer; Init and LevelUp both go through RefreshData, so the amount follows
 * the level.
 */
#include "towers/producers/MiningTower.h"

#include "core/time/UniqueName.h"
#include "data/DataManager.h"
#include "robots/RobotAIHelper.h"

namespace game {

void MiningTower::Init() {
    keyName = UniqueName("MiningTower");
    InitTower(false, nullptr);
    RefreshData();
    robotController = RobotAIHelper::Instance().FindRobotHasTower(this);
    // Settled before the timer starts. With no robot found, the user is paid.
    payee = Payee::RobotOrElseUser(robotController);
    EverySecond({this, &MiningTower::Mining});
}

void MiningTower::LevelUp() {
    BaseTower::LevelUp();
    // The row is looked up by level, so it is read after the base class has levelled up.
    RefreshData();
}

void MiningTower::RefreshData() {
    miningData = DataManager::Instance().GetProductionByIDLevel(towerType, level);
    if (miningData) productnum = miningData->Mining;
    RefreshProductItem();
}

void MiningTower::Mining() {
    payee.AddCoins(productnum);
    ProductEffect(false);
}

}  // namespace game
