/*
 * Builds the talent tree from the Talent table and answers questions about its ends. Cells are
 * parsed into tree rows first, and ids are then handed out by position. Nothing is cached, so each
 * query builds the whole tree again.
 */
#include "data/DataManager.h"
#include "data/queries/Lookup.h"
#include "data/tables/ParseNumber.h"

namespace game {
namespace {

constexpr int FirstNormalId = 1;
constexpr int FirstHighId = 1000;

// Id takes the counter before it moves on and NextId takes it after, so talent 1 points to 2. The
// last talent of a list therefore points to an id that no talent in that list has.
void Number(TalentInfo& talent, int& counter) {
    talent.Id = counter;
    talent.NextId = ++counter;
}

}  // namespace

std::vector<TalentItemData> DataManager::GetAllTalentInfo() const {
    using enum TalentAttributeType;
    std::vector<TalentItemData> tree;
    for (const auto* row : RowsOf<Talent>()) {
        CreateTalentInfo(row->GunHarm, GunHarm, TowerType::GunTower, row->LevelId, tree);
        CreateTalentInfo(row->Door, DoorBlood, TowerType::DoorTower, row->LevelId, tree);
        CreateTalentInfo(row->Harm, DoorHarm, TowerType::DoorTower, row->LevelId, tree);
        CreateTalentInfo(row->Repair, DoorRepair, TowerType::DoorTower, row->LevelId, tree);
        // Mining must come last, because its talent is attached to a tree row that the cells
        // before it have made.
        CreateTalentInfo(row->Mining, MiningIncome, TowerType::DigTower, row->LevelId, tree);
        if (!tree.empty()) tree.back().IsLastItem = true;
    }
    // Ids depend on position, so a talent inserted into the table shifts the ids of those after
    // it.
    InitId(tree);
    return tree;
}

void DataManager::CreateTalentInfo(const std::string& cell, TalentAttributeType attribute, TowerType tower, int levelId,
                                   std::vector<TalentItemData>& tree) const {
    // A cell reads amount, bar, price: "5|20" adds 5 for 20 gems. A cell without a bar, or with a
    // part that does not parse, makes no talent.
    const size_t bar = cell.find('|');
    if (bar == std::string::npos) return;
    const auto amount = ParseNumber<int>(cell.substr(0, bar));
    const auto price = ParseNumber<int>(cell.substr(bar + 1));
    if (!amount || !price) return;

    const TalentInfo talent{.LevelId = levelId,
                            .BuildingId = Code(tower),
                            .Price = *price,
                            .Attribute = *amount,
                            .AttributeType = attribute};
    if (attribute != TalentAttributeType::MiningIncome) {
        tree.emplace_back().TalentLeft = talent;
    } else if (!tree.empty()) {
        // A high talent never opens a row of its own, and is dropped while the tree is still
        // empty.
        tree.back().TalentRight = talent;
    }
}

void DataManager::InitId(std::vector<TalentItemData>& tree) const {
    int normal = FirstNormalId;
    int high = FirstHighId;
    for (TalentItemData& row : tree) {
        Number(row.TalentLeft, normal);
        if (row.TalentRight) Number(*row.TalentRight, high);
    }
}

std::pair<int, int> DataManager::GetNormalTalentFLId() const {
    const auto tree = GetAllTalentInfo();
    // Ids start at 1, so a pair of zeros cannot be mistaken for real talents.
    if (tree.empty()) return {0, 0};
    return {tree.front().TalentLeft.Id, tree.back().TalentLeft.Id};
}

std::optional<TalentInfo> DataManager::GetLastNormalTalent() const {
    const auto tree = GetAllTalentInfo();
    if (tree.empty()) return std::nullopt;
    return tree.back().TalentLeft;
}

std::optional<TalentInfo> DataManager::GetFirstHighTalent() const {
    for (const TalentItemData& row : GetAllTalentInfo()) {
        if (row.TalentRight) return row.TalentRight;
    }
    return std::nullopt;
}

}  // namespace game
