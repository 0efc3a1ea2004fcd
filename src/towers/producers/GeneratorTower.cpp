/*
 * Pays out electricity on a timer, with the amount taken from the production table whenever the
 * level changes.
 */
#include "towers/producers/GeneratorTower.h"

#include "core/time/UniqueName.h"
#include "data/DataManager.h"
#include "robots/RobotAIHelper.h"

namespace game {

void GeneratorTower::Init() {
    isPlayer = InPlayerRoom();
    keyName = UniqueName("GeneratorTower");
    InitTower(true, nullptr);
    RefreshData();
    // Unlike the mining machines, a generator outside the player's room with no robot found pays
    // nobody: a null robot makes an empty payee.
    payee = isPlayer ? Payee::User() : Payee(RobotAIHelper::Instance().FindRobotHasTower(this));
    EverySecond({this, &GeneratorTower::Mining});
}

void GeneratorTower::LevelUp() {
    BaseTower::LevelUp();
    RefreshData();
}

void GeneratorTower::RefreshData() {
    generatorData = DataManager::Instance().GetProductionByIDLevel(towerType, level);
    // Without a row for this level the previous amount stays in force.
    if (generatorData) productnum = generatorData->ProductionElectric;
    RefreshProductItem();
}

void GeneratorTower::Mining() {
    payee.AddElectric(productnum);
    ProductEffect(true);
}

}  // namespace game
