/*
 * Checks the read-only queries over the game's tables: prices, pay-backs, descriptions, enemies,
 * nicknames and the talent tree. Each test puts small tables in place, calls Load and compares
 * what Data() returns with values worked out by hand from those rows. The rows include gaps,
 * duplicates and zeros on purpose, since the queries have to settle what these mean.
 */
#include "data/TableFixture.h"
#include "engine/assets/Localization.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Optional;
using enum TowerType;

class Queries : public TableFixture {
protected:
    void LoadTowers() {
        UseTable("Production",
                 "BuildingId,LevelId,Mining,ProductionElectric,Gold,Electric,Upgrade,RemoveGold,RemoveElectric\n"
                 "101,1,1,0,5,0,0,1,1\n101,2,3,0,25,4,2,9,9\n102,1,0,5,200,0,0,100,7\n103,1,0,0,0,8,0,0,4\n");
        // Level 2 of 301 appears twice; the first row is the one that counts, so its price is 16
        // and 3, not 99 and 9.
        UseTable(
            "Gun",
            "BuildingId,LevelId,Harm,Distance,Area,Gold,Electric,Upgrade,RemoveGold,RemoveElectric\n"
            "301,2,20,35,0,16,3,1,8,2\n301,2,99,99,0,99,9,9,9,9\n304,1,7,40,125,50,0,0,0,0\n303,1,0,0,0,0,9,0,0,0\n");
        // Door rows carry no level column: the second row is level 2.
        UseTable("Door", "Hp,Gold,Electric\n50,1,0\n70,32,6\n");
        UseTable("Props", "BuildingId,Price,Remove,Result\n107,60,30,0\n202,64,32,2\n");
        Load();
    }
};

TEST_F(Queries, PricesAndPayBacksComeFromTheKindsTable) {
    LoadTowers();
    // Pay entries are pairs of id and amount, with 999 for coins and 998 for electricity. Upgrade
    // becomes an entry for a required building: 201 for production towers, 102 for guns. It is
    // kept even at 0 for the generator, while a level without a row gives an empty Pay. Props have
    // no levels, so the ATM costs the same 60 at level 5.
    const struct {
        TowerType type;
        int level;
        Pay price, payBack;
    } cases[] = {
        {DigTower, 2, {{201, 2}, {999, 25}, {998, 4}}, {}},
        {GeneratorTower, 1, {{201, 0}, {999, 200}, {998, 0}}, {{999, 100}, {998, 7}}},
        {GunTower, 2, {{102, 1}, {999, 16}, {998, 3}}, {{999, 8}, {998, 2}}},
        {DoorTower, 2, {{999, 32}, {998, 6}}, {}},
        {ATMTower, 5, {{998, 60}}, {{998, 30}}},
        {GeneratorTower, 2, {}, {}},
        {GunTower, 3, {}, {}},
        {DoorTower, 3, {}, {}},
        {TrapTower, 1, {}, {}},
        {TowerType{106}, 1, {}, {}},
    };
    for (const auto& [type, level, price, payBack] : cases) {
        EXPECT_EQ(Data().GetLevelUpPay(type, level), price) << Code(type) << " at " << level;
        EXPECT_EQ(Data().GetRemoveResources(type, level), payBack) << Code(type) << " at " << level;
    }
    // The trap's row is missing from its table: one fault however often it is asked for.
    EXPECT_THAT(TakeErrors(), ElementsAre("tables/Props.csv: no row with BuildingId 204"));
}

TEST_F(Queries, DescriptionsShowTheLevelsValues) {
    LoadTowers();
    const auto Format = [](const std::string& term, const auto& value) {
        return Localization::FormatNamed(term, value);
    };
    const auto Get = [](const std::string& term) { return Localization::GetNamed(term); };
    const auto line = [&](const std::string& term, const std::string& value) {
        return Get("Device/Common/" + term) + ": <color=#C6494E><size=50>" + value + "</size></color>";
    };
    // Distance is stored in tenths and Area in hundredths: 35 shows as 3.5 and 125 as 1.25. Values
    // of 0 get no line, which leaves the drones' text empty, while a gun level without a row falls
    // back to the general text of its kind.
    const std::tuple<TowerType, int, std::string> cases[] = {
        {DigTower, 1, Format("Device/101/Desc", 1)},
        {DigTower, 2, Format("Device/101/Descs", 3)},
        {GeneratorTower, 1, Format("Device/102/Desc", 5)},
        {Mining1Tower, 1, Get("Device/103/Desc")},
        {DoorTower, 2, Format("Device/201/Desc", 70)},
        {RepairStationTower, 1, Format("Device/202/Desc", 2)},
        {ATMTower, 1, Get("Device/107/Desc")},
        {GunTower, 2, line("Damage", "20") + "\n" + line("AttackRange", "3.5")},
        {RocketGunTower, 1, line("Damage", "7") + "\n" + line("AttackRange", "4") + "\n" + line("DamageRange", "1.25")},
        {DronesTower, 1, ""},
        {GunTower, 9, Get("Device/301/Desc")},
    };
    for (const auto& [type, level, text] : cases) EXPECT_EQ(Data().GetDescribe(type, level), text);

    EXPECT_EQ(Data().GetName(GunTower, 1), Get("Device/301/Name"));
    EXPECT_EQ(Data().GetName(GunTower, 4), Format("Device/Common/Level_N", 4));
    // The input holds a backslash followed by the letter n, two characters that become one real
    // line break.
    EXPECT_EQ(Data().Replace("a\\nb\\n"), "a\nb\n");
    EXPECT_FALSE(Data().GetIconPath(DronesTower, 1));
    EXPECT_EQ(Data().GetIconPath(DigTower, 2)->Name(), "Assets/Asset/ComnRes/Building/Dig/mine_ui_2.png");
    EXPECT_EQ(Data().GetSpritePath(DigTower, 2)->Name(), "Assets/Asset/ComnRes/Building/Dig/mine_map_2.png");
}

TEST_F(Queries, AMapsEnemiesAreSortedAndItsNewSoldiersFound) {
    UseTable("LevelEnemy", "LevelId,EnemyId\n1,201\n1,202\n2,203\n2,202\n2,150\n2,203\n2,200\n");
    Load();
    std::vector<int> keys;
    for (const auto* row : Data().GetLevelEnemy(2)) keys.push_back(row->Id);
    // Rows are numbered from 1 in file order and sorted by EnemyId: 150, 200, 202, 203, 203. The
    // two equal enemies keep their file order, 3 before 6.
    EXPECT_THAT(keys, ElementsAre(5, 7, 4, 3, 6));
    // 202 was already met on map 1, 150 and 200 are not counted as soldiers, and 203 is listed
    // once despite its two rows. Map 1 has no earlier map to compare with and gives no list.
    EXPECT_THAT(Data().GetNewMonsterIdList(2), Optional(ElementsAre(203)));
    EXPECT_EQ(Data().GetNewMonsterIdList(1), std::nullopt);
}

TEST_F(Queries, NicknamesLeaveOutTheUsersOwn) {
    UseTable("Nickname", "Name\nA\nB\nC\nD\n");
    Load();
    // Asking for more names than remain gives all the others, without repeats or padding.
    EXPECT_THAT(Data().GetRandomNicknameList(5, "A"), ElementsAre("B", "C", "D"));
    EXPECT_THAT(Data().GetRandomNicknameList(0), ElementsAre());
    std::set<std::string> drawn;
    // With even draws, a given name misses first place 30 times with a chance of (2/3)^30, about 5
    // in a million, so a chance failure is very unlikely.
    for (int i = 0; i < 30; ++i) {
        const auto pair = Data().GetRandomNicknameList(2, "B");
        ASSERT_EQ(pair.size(), 2);
        EXPECT_NE(pair[0], pair[1]);
        drawn.insert(pair[0]);
    }
    EXPECT_THAT(drawn, ElementsAre("A", "C", "D"));
}

TEST_F(Queries, TheTalentTreeHasARowForEachNormalCell) {
    // Mining cells are high talents and hang on the last normal cell read so far. Level 1 has none
    // before it, so 7|70 is dropped; level 4 has no normal cell of its own, so its 6|300 replaces
    // the 9|200 of level 3.
    UseTable("Talent",
             "LevelId,GunHarm,Door,Harm,Repair,Mining\n"
             "1,,,,,7|70\n"
             "2,5|10,,3|20,2|30,8|100\n"
             "3,,4|40,,,9|200\n"
             "4,,,,,6|300\n");
    Load();
    using enum TalentAttributeType;
    const auto row = [](TalentInfo left, std::optional<TalentInfo> right, bool last) {
        return testing::FieldsAre(left, right, last);
    };
    // The fields are Id, NextId, LevelId, BuildingId, Price, Attribute and AttributeType. The cell
    // 8|100 therefore appears as price 100, then effect 8.
    const TalentInfo firstHigh{1000, 1001, 2, 101, 100, 8, MiningIncome};
    EXPECT_THAT(
        Data().GetAllTalentInfo(),
        ElementsAre(row({1, 2, 2, 301, 10, 5, GunHarm}, {}, false), row({2, 3, 2, 201, 20, 3, DoorHarm}, {}, false),
                    row({3, 4, 2, 201, 30, 2, DoorRepair}, firstHigh, true),
                    row({4, 5, 3, 201, 40, 4, DoorBlood}, {{1001, 1002, 4, 101, 300, 6, MiningIncome}}, true)));
    EXPECT_EQ(Data().GetNormalTalentFLId(), std::pair(1, 4));
    EXPECT_EQ(Data().GetFirstHighTalent(), firstHigh);
}

}  // namespace
}  // namespace game
