// The rules that the game silently expects of the shipped tables. Breaking one fails nowhere else: a robot just
// waits for ever, or a tower has no picture.

#include "data/TableFixture.h"
#include "data/queries/Lookup.h"
#include "engine/assets/Localization.h"
#include "engine/assets/Template.h"

namespace game {
namespace {

using enum TowerType;
using testing::ElementsAre;

// Also the length of the robotsReach arrays, where map n sits at index n - 1.
constexpr int MapCount = 5;

class ShippedTables : public TableFixture {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests do not go on to
    // dereference rows of tables that failed to load.
    void SetUp() override { ASSERT_EQ(Load(), 19) << FatalMessage(); }

    // Props have one row and no levels, so they count as 1 or 0. For other kinds the levels are
    // counted upwards until a price comes back empty, which means that a gap ends the count: with
    // levels 1, 2 and 4 the result is 2.
    static int TopLevel(TowerType type) {
        if (TableOf(type) == TowerTable::Props) return Data().GetPropsById(type) ? 1 : 0;
        int level = 0;
        while (!Data().GetLevelUpPay(type, level + 1).empty()) ++level;
        return level;
    }

    static void ExpectFile(const std::string& key) {
        EXPECT_TRUE(std::filesystem::is_regular_file(Assets::Path(key))) << key;
    }
};

const KeyAsk StayRadius{"drone_stay_radius", "the test reads as the drone's distance from its zombie"};

TEST_F(ShippedTables, EveryKindHasItsLevelsAndCostsSomething) {
    // Kinds left out of this map must have exactly one level.
    const std::map<TowerType, int> levels{
        {DoorTower, 15}, {DigTower, 13}, {GunTower, 15}, {GeneratorTower, 10}, {RocketGunTower, 8}};
    for (TowerType type : AllTowerTypes) {
        EXPECT_EQ(TopLevel(type), levels.contains(type) ? levels.at(type) : 1) << ToString(type);
        EXPECT_GT(Data().GetDefaultPay(type).Coins() + Data().GetDefaultPay(type).Electric(), 0) << ToString(type);
    }
    // An Area above 0 would add a damage range line to the gun's description, as it does for the
    // rocket gun.
    for (int level = 1; level <= TopLevel(GunTower); ++level) EXPECT_EQ(Data().GetGunByLevel(GunTower, level)->Area, 0);
    const int stayRadius = Data().GetGlobalValue(StayRadius);
    EXPECT_GT(stayRadius, 0);
    // Distance is in tenths while the radius is in whole units, hence the factor: a radius of 3
    // needs a Distance above 30.
    EXPECT_LT(stayRadius * 10, Data().GetGunByLevel(DronesTower, 1)->Distance);
}

TEST_F(ShippedTables, NoLevelAsksForWhatRobotsDoNotHaveByThen) {
    const std::pair<TowerType, int> freeOfElectricity[] = {
        {DoorTower, 6}, {DigTower, 6}, {GunTower, 4}, {RocketGunTower, 2}, {GeneratorTower, 1}};
    for (const auto& [type, upTo] : freeOfElectricity) {
        for (int level = 1; level <= upTo; ++level) {
            EXPECT_EQ(Data().GetLevelUpPay(type, level).Electric(), 0) << ToString(type) << " " << level;
        }
    }

    // The door or generator level that each level from 2 on may require.
    const std::pair<TowerType, std::vector<int>> ceilings[] = {
        {DigTower, {2, 2, 2, 5, 6, 8, 12, 12, 12, 15, 15, 15}},
        {GeneratorTower, {8, 8, 12, 12, 15, 15, 15, 15, 15}},
        {GunTower, {0, 0, 0, 1, 1, 1, 5, 5, 5, 5, 5, 5, 10, 10}},
        {RocketGunTower, {0, 5, 5, 5, 5, 5, 8}},
    };
    for (const auto& [type, byLevel] : ceilings) {
        // The level is raised before each lookup, so the first ceiling belongs to level 2. The 12
        // entries of DigTower thus end at level 13, its top.
        int level = 1;
        for (int ceiling : byLevel) {
            const Pay pay = Data().GetLevelUpPay(type, ++level);
            // Taking the larger of the two requirements holds both under one ceiling; a ceiling of
            // 0 allows neither.
            EXPECT_LE(std::max(pay.DoorLevel(), pay.GeneratorLevel()), ceiling) << ToString(type) << " " << level;
        }
    }
}

TEST_F(ShippedTables, EachMapLetsTheUserGoAsFarAsItsRobots) {
    // Kinds that are not listed need to reach only level 1.
    const std::map<TowerType, std::array<int, MapCount>> robotsReach{{DoorTower, {8, 12, 15, 15, 15}},
                                                                     {DigTower, {7, 10, 13, 13, 13}},
                                                                     {GunTower, {7, 10, 13, 15, 15}},
                                                                     {GeneratorTower, {3, 5, 8, 10, 10}},
                                                                     {RocketGunTower, {1, 1, 8, 8, 8}}};
    for (int map = 1; map <= MapCount; ++map) {
        for (TowerType type : AllTowerTypes) {
            SCOPED_TRACE(fmt::format("{} on map {}", ToString(type), map));
            const auto* limits = Data().GetLevelBuildingData(map, type);
            ASSERT_NE(limits, nullptr);
            EXPECT_GE(limits->MaxClass, robotsReach.contains(type) ? robotsReach.at(type)[map - 1] : 1);
            // Together with the line above this can leave a single value: DigTower reaches 13 on
            // map 3 and has 13 levels, so its limit there must be 13.
            EXPECT_LE(limits->MaxClass, TopLevel(type));
            // Comparing two truth values checks both directions: these two kinds must have 0, and
            // no other kind may.
            EXPECT_EQ(limits->MaxNumber == 0, type == DigTower || type == DoorTower);
            // If the highest level allowed asked for a door or generator level beyond the map's
            // own limit, it could not be reached on that map.
            const Pay top = Data().GetLevelUpPay(type, limits->MaxClass);
            EXPECT_LE(top.DoorLevel(), Data().GetLevelBuildingData(map, DoorTower)->MaxClass);
            EXPECT_LE(top.GeneratorLevel(), Data().GetLevelBuildingData(map, GeneratorTower)->MaxClass);
        }
        EXPECT_EQ(Data().GetLevelBuildingData(map, ThornTower)->MaxNumber, 1);
    }
}

TEST_F(ShippedTables, EachMapHasOneBossAndWavesThatKeepUpWithIt) {
    // Fatal on a mismatch, because the loop below uses 1 to 5 as keys and dereferences the rows
    // found.
    ASSERT_THAT(Data().GetMapMapIdList(), ElementsAre(1, 2, 3, 4, 5));
    for (int map = 1; map <= MapCount; ++map) {
        SCOPED_TRACE(fmt::format("map {}", map));
        EXPECT_EQ(Data().GetLevelDuration(map)->Id, map);
        // Map 1 gets no list of new soldiers, so it has to be ruled out before the optional is
        // dereferenced.
        EXPECT_TRUE(map == 1 || !Data().GetNewMonsterIdList(map)->empty());
        const auto enemies = Data().GetLevelEnemy(map);
        ASSERT_GT(enemies.size(), 1);
        // Enemies come sorted by EnemyId, so the boss, numbered between 100 and 200, is in front.
        // The rows after it must all lie above 200, which makes it the only boss.
        const int boss = enemies.front()->EnemyId;
        EXPECT_TRUE(boss > 100 && boss < 200);
        int bossLevels = 0;
        // Counts levels upwards from 1 until a row is missing; the total decides how many levels
        // each soldier of this map must have.
        while (const auto* row = Data().GetZombieData(boss, bossLevels + 1)) {
            EXPECT_EQ(row->AttackSpeed, 1);
            ++bossLevels;
        }
        EXPECT_GT(bossLevels, 1);

        for (const auto* wave : std::span(enemies).subspan(1)) {
            EXPECT_GT(wave->EnemyId, 200);
            EXPECT_NE(Data().GetEnemy(wave->EnemyId), nullptr);
            EXPECT_GE(wave->Interval, 4);
            EXPECT_LT(wave->Interval, Data().GetLevelDuration(map)->Duration);
            for (int level = 1; level <= bossLevels; ++level) {
                EXPECT_NE(Data().GetZombieData(wave->EnemyId, level), nullptr) << wave->EnemyId << " at " << level;
            }
        }
    }
    for (const auto* row : RowsOf<Zombie>()) {
        // The smallest of the four being at least 1 means that none of them is 0 or negative.
        EXPECT_GE(std::min({row->Upgrade, row->AttackSpeed, row->Hp, row->Speed}), 1) << "Zombie row " << row->Id;
    }
}

TEST_F(ShippedTables, ProgressAndRewardsHaveNoGaps) {
    // A new player gets a role from 1 to 6, and each of these must have its row.
    EXPECT_THAT(Data().GetCharacterIdList(), testing::IsSupersetOf({1, 2, 3, 4, 5, 6}));
    EXPECT_GE(RowsOf<Nickname>().size(), 20);

    int level = 0;
    for (const auto* row : RowsOf<characterlevel>()) {
        // Ids must run from 1 without a gap. Afterwards level holds the number of rows, the top
        // level that the talents are compared with below.
        EXPECT_EQ(row->Id, ++level);
        EXPECT_GT(std::min(row->Exp, row->Rewards), 0);
    }

    const auto tree = Data().GetAllTalentInfo();
    // Each Talent row has to end exactly one run of normal talents. A row with only a Mining cell
    // would add no last item, and the counts would differ.
    EXPECT_EQ(std::ranges::count(tree, true, &TalentItemData::IsLastItem), RowsOf<Talent>().size());
    EXPECT_TRUE(Data().GetFirstHighTalent());
    EXPECT_LE(tree.back().TalentLeft.LevelId, level);
    // Each filled cell must turn up in the tree as a normal or a high talent. A lost cell shows as
    // a difference: the small table in QueriesTest.cpp has 8 filled cells but yields 4 normal and
    // 2 high talents.
    size_t filledCells = 0;
    for (const auto* row : RowsOf<Talent>()) {
        for (const auto& cell : {row->GunHarm, row->Door, row->Harm, row->Repair, row->Mining})
            filledCells += !cell.empty();
    }
    const auto highCount = std::ranges::count_if(tree, [](const auto& row) { return row.TalentRight.has_value(); });
    EXPECT_EQ(tree.size() + highCount, filledCells) << "a talent cell is malformed";

    const auto* firstMap = Data().GetLevelDuration(1);
    EXPECT_GE(firstMap->SuccessGem, tree.front().TalentLeft.Price) << "a first win buys a first talent";
    // The first win must also bring the experience for level 1, because the first talent may ask
    // for that level.
    EXPECT_GE(firstMap->SuccessExp, RowByKey<characterlevel>(1)->Exp);
    EXPECT_LE(tree.front().TalentLeft.LevelId, 1);

    ASSERT_EQ(RowsOf<Airdrop>().size(), 2);
    for (const auto* row : RowsOf<Airdrop>())
        EXPECT_GE(std::max({row->CoinProb, row->ElectricalProb, row->RepairProb}), 10);
    EXPECT_TRUE(std::ranges::is_sorted(TavoObjectMgr::GetObject<Proportion>()->Time));
}

TEST_F(ShippedTables, EverySoundIsThereAndOnlyTheRightOnesLoop) {
    const std::set looping{1010, 1011, 1014, 3001};
    // Both ends of each range are included, so a missing number in between fails too.
    for (const auto& [first, last] : {std::pair{1001, 1018}, {2001, 2005}, {3001, 3001}}) {
        for (int id = first; id <= last; ++id) {
            const auto* row = Data().GetSoundById(id);
            ASSERT_NE(row, nullptr) << id;
            // Checked both ways: the listed sounds must loop and the others must not.
            EXPECT_EQ(row->Loop == 1, looping.contains(id)) << id;
            ExpectFile("Assets/Asset/GameComn/Audio/" + row->Path + ".ogg");
        }
    }
}

TEST_F(ShippedTables, EveryTowerLevelHasItsPicturesAndItsTextsInBothLanguages) {
    for (TowerType type : AllTowerTypes) {
        for (int level = 1; level <= TopLevel(type); ++level) {
            // Drones have no icon path, and dereferencing the empty result would be undefined
            // behaviour.
            if (type != DronesTower) {
                ExpectFile(Data().GetIconPath(type, level)->Name());
                ExpectFile(Data().GetSpritePath(type, level)->Name());
            }
            // Name and description in two languages should give four different texts. The set
            // merges equal ones, so a text that reads the same in both languages, or is empty in
            // both, brings the size below 4.
            std::set<std::string> texts;
            for (Language language : {Language::English, Language::ChineseSimplified}) {
                Localization::SetLanguage(language);
                texts.insert({Data().GetName(type, level), Data().GetDescribe(type, level)});
            }
            EXPECT_EQ(texts.size(), 4) << ToString(type);
            // A brace left in a text means that a placeholder was not filled with its value.
            EXPECT_THAT(texts, Each(Not(testing::HasSubstr("{"))));
        }
    }
}

TEST_F(ShippedTables, EveryRigPictureAndTemplateThatARowNamesExists) {
    for (const auto* row : RowsOf<Character>()) ExpectFile(row->ResSpine);
    for (const auto* row : RowsOf<Room>()) ExpectFile(row->RoomPath);
    for (const auto* row : RowsOf<LevelValue>()) EXPECT_TRUE(Template::Exists(row->MapTileAsset)) << row->MapTileAsset;
    // Portraits are asked for by the enemies placed on maps, so an Enemy row that no map uses does
    // not need one. Its rig and prefab are still required by the loop below.
    for (const auto* row : RowsOf<LevelEnemy>()) {
        ExpectFile(fmt::format("Assets/Asset/Menu/Sprites/UICharacter/Monster/monster_{}.png", row->EnemyId));
    }
    for (const auto* row : RowsOf<Enemy>()) {
        ExpectFile(row->ResSpine);
        EXPECT_TRUE(Template::Exists(fmt::format("Assets/Asset/GameComn/Prefab/Zombie_{}.prefab", row->Enemy_id)));
    }
}

}  // namespace
}  // namespace game
