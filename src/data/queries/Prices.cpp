/*
 * Looks up what towers cost, what removing them pays back and which ones a purse can buy. The
 * public calls pick a table by tower kind, fetch the row for that kind and level, and turn it into
 * a Pay. A missing row becomes an empty Pay, and for a kind that belongs in the Props table it is
 * reported as well.
 */
#include <algorithm>

#include "data/DataManager.h"
#include "data/queries/Lookup.h"
#include "screens/devices/DeviceItemUtil.h"

namespace game {
namespace {

// Serves tables whose rows are told apart by BuildingId and LevelId together. For LevelBuilding,
// the level passed in is a map id.
template <class Table>
const typename Table::Row* LevelRow(TowerType type, int level) {
    return FirstRow<Table>([&](const auto& row) { return row.BuildingId == Code(type) && row.LevelId == level; });
}

// Besides coins and electricity, the result carries an entry under the prerequisite tower's code,
// whose amount is the level asked of that tower. An Upgrade of 3 on a gun row asks for a generator
// of level 3.
template <class Row>
Pay PriceOf(const Row* row, TowerType prerequisite) {
    // An empty Pay looks the same as a price of nothing, so a caller that must know whether the
    // level exists has to look up the row.
    if (!row) return {};
    return {{Code(prerequisite), row->Upgrade}, {Pay::CoinId, row->Gold}, {Pay::ElectricId, row->Electric}};
}

template <class Row>
Pay PayBackOf(const Row* row) {
    if (!row) return {};
    return {{Pay::CoinId, row->RemoveGold}, {Pay::ElectricId, row->RemoveElectric}};
}

}  // namespace

Pay DataManager::GetDefaultPay(TowerType type) const {
    return GetLevelUpPay(type, 1);
}

// Props have one price whatever the level, and the door is found by level alone, so those two
// branches each drop an argument.
Pay DataManager::GetLevelUpPay(TowerType type, int curLevel) const {
    switch (TableOf(type)) {
        case TowerTable::Production: return GetProductionCreateCondition(type, curLevel);
        case TowerTable::Props: return GetPropsCreateCondition(type);
        case TowerTable::Door: return GetDoorCreateCondition(curLevel);
        case TowerTable::Gun: return GetGunCreateCondition(type, curLevel);
        default: return {};
    }
}

Pay DataManager::GetProductionCreateCondition(TowerType type, int level) const {
    // Production towers depend on the door's level, whereas guns depend on the generator's.
    return PriceOf(GetProductionByIDLevel(type, level), TowerType::DoorTower);
}

Pay DataManager::GetPropsCreateCondition(TowerType type) const {
    const auto* row = GetPropsById(type);
    return row ? Pay{{Pay::ElectricId, row->Price}} : Pay{};
}

Pay DataManager::GetDoorCreateCondition(int level) const {
    const auto* row = GetDoorByLevel(level);
    return row ? Pay{{Pay::CoinId, row->Gold}, {Pay::ElectricId, row->Electric}} : Pay{};
}

Pay DataManager::GetGunCreateCondition(TowerType type, int level) const {
    return PriceOf(GetGunByLevel(type, level), TowerType::GeneratorTower);
}

Pay DataManager::GetRemoveResources(TowerType type, int curLevel) const {
    // This has to come before the switch: the dig tower belongs to the Production table and would
    // otherwise be paid back from its row there.
    if (type == TowerType::DigTower) return {};
    switch (TableOf(type)) {
        case TowerTable::Production: return GetProductionRemoveResources(type, curLevel);
        case TowerTable::Props: return GetPropsRemoveResources(type);
        case TowerTable::Gun: return GetGunRemoveResources(type, curLevel);
        // Doors end up here too, so removing one pays nothing back.
        default: return {};
    }
}

Pay DataManager::GetProductionRemoveResources(TowerType type, int level) const {
    return PayBackOf(GetProductionByIDLevel(type, level));
}

Pay DataManager::GetPropsRemoveResources(TowerType type) const {
    const auto* row = GetPropsById(type);
    return row ? Pay{{Pay::ElectricId, row->Remove}} : Pay{};
}

Pay DataManager::GetGunRemoveResources(TowerType type, int level) const {
    return PayBackOf(GetGunByLevel(type, level));
}

// Lists what the purse can buy at level 1, cheapest first within each currency. The result is
// never empty.
std::vector<TowerType> DataManager::GetCanPayTowerTypes(int coin, int elect) const {
    // The order of the fields is the sort order: coin offers come before electric ones, then the
    // lower price, then the tower type. Offers of 80 coins, 20 electricity and 50 coins come out
    // as 50 coins, 80 coins, 20 electricity.
    struct Offer {
        bool electricOnly;
        int price;
        TowerType type;
        auto operator<=>(const Offer&) const = default;
    };
    std::vector<Offer> offers;
    for (TowerType type : AllTowerTypes) {
        // Whatever MaxNumber a table gives the room's own towers, the panel cannot build a second one.
        if (type == TowerType::DronesTower || ComesWithTheRoom(type) || DeviceItemUtil::ReachCountLimit(type)) continue;
        const Pay pay = GetDefaultPay(type);
        if (pay.Coins() > 0) {
            if (pay.Coins() <= coin) offers.push_back({false, pay.Coins(), type});
        } else if (pay.Electric() > 0 && pay.Electric() <= elect) {
            offers.push_back({true, pay.Electric(), type});
        }
    }
    // Callers may take the first entry without a check, but it can be a gun that the purse does
    // not cover.
    if (offers.empty()) return {TowerType::GunTower};

    std::sort(offers.begin(), offers.end());
    std::vector<TowerType> types;
    for (const Offer& offer : offers) types.push_back(offer.type);
    return types;
}

const LevelBuilding::Row* DataManager::GetLevelBuildingData(int mapId, TowerType type) const {
    return LevelRow<LevelBuilding>(type, mapId);
}

const Door::Row* DataManager::GetDoorByLevel(int level) const {
    // Doors come in one kind, so the level alone is the table's key.
    return RowByKey<Door>(level);
}

const Production::Row* DataManager::GetProductionByIDLevel(TowerType type, int level) const {
    return LevelRow<Production>(type, level);
}

const Gun::Row* DataManager::GetGunByLevel(TowerType type, int level) const {
    return LevelRow<Gun>(type, level);
}

namespace {

const Props::Row* PropsRowOf(int buildingId) {
    return FirstRow<Props>([&](const auto& row) { return row.BuildingId == buildingId; });
}

std::vector<engine::Ask::Fill> PropKinds() {
    std::vector<int> codes;
    for (TowerType type : AllTowerTypes) {
        if (TableOf(type) == TowerTable::Props) codes.push_back(Code(type));
    }
    return engine::FillsOf(codes);
}

const RowAsk PropsRow{"{0}",
                      "tables/Props.csv",
                      "no row with BuildingId {0}",
                      "prices the tower kind, and gives what it does",
                      [](const std::string& id) { return PropsRowOf(std::stoi(id)) != nullptr; },
                      {"the BuildingId of every tower kind that Props.csv prices", PropKinds}};

}  // namespace

// A null for a kind priced in another table is an ordinary answer and stays silent. For a Props
// kind it means that the table lacks a row, which is reported before null is returned.
const Props::Row* DataManager::GetPropsById(TowerType type) const {
    const Props::Row* row = PropsRowOf(Code(type));
    if (!row && TableOf(type) == TowerTable::Props) ReportMissing(PropsRow(Code(type)));
    return row;
}

}  // namespace game
