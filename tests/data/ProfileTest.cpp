/*
 * Checks how a player's progress is created, changed, written to the save file and read back. Each
 * Profile test runs against small tables that replace the shipped ones, changes the state through
 * the manager singletons, then looks at the player in memory, at the decrypted record or at the
 * number of events posted. Tables take effect at the next Load, so UseTable has to come before it.
 * A repeated Load stands for a restart: what it finds must come from the saved record.
 */
#include <climits>
#include <nlohmann/json.hpp>

#include "core/events/EventManager.h"
#include "core/saves/SaveDataMgr.h"
#include "core/sound/SoundManager.h"
#include "data/TableFixture.h"
#include "data/profile/MapInfoManager.h"
#include "data/profile/PlayerInfoManager.h"
#include "data/profile/PlayerLevelManager.h"
#include "data/profile/PlayerSaveData.h"
#include "data/profile/TalentInfoManager.h"
#include "game_support/GameTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using enum TalentAttributeType;

class Profile : public TableFixture {
protected:
    void SetUp() override {
        Restart();
        // Exp is the cost of one level, not a running total, so the levels are reached at 100, 300
        // and 600 experience.
        UseTable("characterlevel", "Exp,Rewards\n100,10\n200,20\n300,30\n");
        UseTable("LevelValue", "LevelId\n1\n2\n3\n");
        UseTable("Nickname", "Name\nDusty\n");
        // A talent cell holds effect|price. GunHarm gives two normal talents of 5 and 3, while the
        // single Mining cell gives a high talent of 8 that costs 100.
        UseTable("Talent", "LevelId,GunHarm,Mining\n1,5|10,8|100\n2,3|20,\n");
        Load();
    }

    static PlayerInfo& Player() { return PlayerInfoManager::Instance().Player(); }
    static std::filesystem::path File() { return SaveDataMgr::FILEPATH("PlayerSaveData.json"); }
    static Json Saved() {
        // One character precedes the encrypted text in the file and has to be dropped before
        // decryption.
        return Json::parse(SaveDataMgr::AesDecrypt(Files::Read(File()).substr(1), Settings::GetNamed("save_key")));
    }

    // Call this after the setup has loaded, so that only posts made by the test itself are
    // counted.
    void CountPosts(GameEventType type) {
        EventManager::Instance().RegisterEvent(type, {WholeRun(), [this] { ++posts; }});
    }

    int posts = 0;
};

TEST_F(Profile, AFirstRunWritesANewMinerWithOneMapOpen) {
    // The role is not fixed by the test, so it is read first and copied into the expected record,
    // together with the Sex of that role's table row.
    const int role = Player().RoleId;
    ASSERT_TRUE(role >= 1 && role <= 6);
    // The map list follows the three LevelValue rows: each map's condition is the map before it,
    // and only map 1, with condition 0, starts unlocked.
    auto expected = nlohmann::json::parse(R"({
        "GetFileName": "PlayerSaveData.json", "isFirstLoad": true,
        "playerInfo": {"Id": 1, "NickName": "Dusty", "Gem": 0, "PlayerType": 0, "playerLevel": 0, "playerGainedExp": 0},
        "mapInfoList": [{"Id": 1, "UnlockCondition": 0, "Unlock": true, "Pass": false},
                        {"Id": 2, "UnlockCondition": 1, "Unlock": false, "Pass": false},
                        {"Id": 3, "UnlockCondition": 2, "Unlock": false, "Pass": false}],
        "unLockTalentData": {"TalentNormalList": [], "TalentHighList": []}})");
    expected["playerInfo"]["RoleId"] = role;
    expected["playerInfo"]["Sex"] = Data().GetCharacterById(role)->Sex;
    // Comparing as nlohmann::json makes the order of the keys irrelevant.
    EXPECT_EQ(nlohmann::json(Saved()), expected);
}

TEST_F(Profile, EveryKindOfProgressSurvivesARestart) {
    // A copy of the tree, taken while the first Talent table is still loaded; the table is
    // replaced before the changes run.
    const auto tree = Data().GetAllTalentInfo();
    const std::function<void()> changes[] = {
        [] { PlayerInfoManager::Instance().UpdateGem(70); },
        [] { PlayerLevelManager::Instance().GainExp(150); },
        [] { MapInfoManager::Instance().PassMap(1); },
        [] { MapInfoManager::Instance().UnLockMap(2); },
        [] { MapInfoManager::Instance().UnLockMap(4); },
        [&] { TalentInfoManager::Instance().UnLockNormalTalent(tree[0].TalentLeft); },
        [&] { TalentInfoManager::Instance().UnLockHighTalent(*tree[0].TalentRight); },
    };
    // From the next Load on, the table offers other talents. The bought ones must still come back
    // with their old values, which shows that the record holds the whole talent and not just its
    // Id.
    UseTable("Talent", "LevelId,GunHarm\n1,99|99\n");
    // Loading after each single change proves that each one is saved by its own call; otherwise a
    // later save could carry an earlier change along.
    for (const auto& change : changes) {
        change();
        Load();
    }
    EXPECT_EQ(Player().Gem, 70);
    EXPECT_EQ(Player().playerGainedExp, 150);
    // 150 experience is past the first threshold of 100 and short of 300.
    EXPECT_EQ(Player().playerLevel, 1);
    EXPECT_EQ(MapInfoManager::Instance().GetPassedMapCount(), 1);
    // Map 4 is not among the three maps of the table, so unlocking it leaves map 2 as the highest.
    EXPECT_EQ(MapInfoManager::Instance().GetMaxUnLockMapId(), 2);
    EXPECT_EQ(TalentInfoManager::Instance().GetLastNormalTalentInfo(), tree[0].TalentLeft);
    EXPECT_EQ(nlohmann::json(Saved()["unLockTalentData"]["TalentHighList"]), nlohmann::json::parse(R"([{"Id": 1000,
        "NextId": 1001, "LevelId": 1, "BuildingId": 101, "Price": 100, "Attribute": 8, "AttributeType": 4}])"));
}

TEST_F(Profile, ARecordWithoutItsMinerIsRefusedAndLeftAlone) {
    const std::string content = R"(0{"mapInfoList": []})";
    Files::Write(File(), content);
    EXPECT_THROW(PlayerSaveData::Loaded(), FatalError);
    Step();
    // The refused file must keep its exact bytes even after a step has run, so no fresh profile
    // may be written over it.
    EXPECT_EQ(Files::Read(File()), content);
    TakeErrors();
}

TEST_F(Profile, GemsAreAnnouncedUnlessNothingIsAdded) {
    auto& profile = PlayerInfoManager::Instance();
    CountPosts(GameEventType::GemUpdate);
    profile.UpdateGem(50, true);
    profile.UpdateGem(0);
    profile.UpdateGem(-30);
    // The silent gain of 50 and the loss of 30 are posted, the 0 is not. That leaves 20 gems, and
    // a price equal to the balance still counts as enough.
    EXPECT_EQ(posts, 2);
    EXPECT_TRUE(profile.GemIsEnough(20));
    EXPECT_FALSE(profile.GemIsEnough(21));
}

TEST_F(Profile, GemsExperienceAndTalentSumsStopAtTheirEndsAndTheRecordReadsBack) {
    auto& profile = PlayerInfoManager::Instance();
    auto& levels = PlayerLevelManager::Instance();
    auto& talents = TalentInfoManager::Instance();
    // Each row starts from the gems the row before it left. From MaxGems, for example, taking
    // MaxGems - 3 leaves 3, and INT_MIN then stops at 0.
    const struct {
        std::function<void()> change;
        int gems;
    } gemChanges[] = {
        {[&] { profile.UpdateGem(MaxGems - 10, true); }, MaxGems - 10},
        {[&] { profile.UpdateGem(INT_MAX); }, MaxGems},
        {[&] { profile.UpdateGem(INT_MAX); }, MaxGems},
        {[&] { profile.UpdateGem(-MaxGems + 3); }, 3},
        {[&] { profile.UpdateGem(INT_MIN); }, 0},
        {[&] { profile.UpdateGem(INT_MAX, true); }, MaxGems},
    };
    for (const auto& [change, gems] : gemChanges) {
        change();
        EXPECT_EQ(Player().Gem, gems);
    }
    levels.GainExp(INT_MAX);
    // The second gain starts from MaxExp, where a plain int sum with INT_MAX would overflow.
    levels.GainExp(INT_MAX);
    EXPECT_EQ(Player().playerGainedExp, MaxExp);
    EXPECT_EQ(Player().playerLevel, 3);
    const TalentInfo strongest{.Id = 1, .Attribute = MaxTalentEffect, .AttributeType = DoorBlood};
    talents.UnLockNormalTalent(strongest);
    talents.UnLockNormalTalent(strongest);
    EXPECT_EQ(talents.GetTalentAttr()[DoorBlood], MaxTalentEffect);

    // What was written at the ends is read again.
    Load();
    EXPECT_EQ(Player().Gem, MaxGems);
    EXPECT_EQ(Player().playerGainedExp, MaxExp);
    EXPECT_EQ(TalentInfoManager::Instance().GetTalentAttr()[DoorBlood], MaxTalentEffect);
}

// Thresholds and rewards near the top of an int would overflow the sums that levels are found by: such a table
// ends the start, naming itself.
TEST_F(Profile, ThresholdsAndRewardsOfAHugeTableAreRefused) {
    UseTable("characterlevel", "Exp,Rewards\n500000000,2000000000\n2000000000,2000000000\n");
    // Load and the first gain are checked together, so the test holds whichever of the two reads
    // the level table and throws.
    const auto readLevels = [&] {
        Load();
        PlayerLevelManager::Instance().GainExp(1, [](int, int) {});
    };
    EXPECT_THAT(readLevels, testing::Throws<std::exception>(testing::Property(
                                &std::exception::what, AllOf(HasSubstr("characterlevel.csv"), HasSubstr("line 2")))));
}

using GemSound = GameTest;

TEST_F(GemSound, PlaysForGemsGainedOnly) {
    constexpr int GemClip = 2005;
    const auto plays = [this] {
        return WaitUntil([] { return SoundManager::Instance()->PlayingCount(GemClip) > 0; }, 1);
    };
    // The silent changes come first: a clip still playing from an earlier gain would spoil the
    // check that nothing is heard.
    driver->Until("UIMain");
    PlayerInfoManager::Instance().UpdateGem(40, true);
    PlayerInfoManager::Instance().UpdateGem(-30);
    EXPECT_FALSE(plays());
    PlayerInfoManager::Instance().UpdateGem(30);
    EXPECT_TRUE(plays());
    EXPECT_EQ(PlayerInfoManager::Instance().Player().Gem, 40);
}

TEST_F(Profile, ExperienceAddsUpToLevelsAndPaysEachLevelOnce) {
    auto& levels = PlayerLevelManager::Instance();
    for (const auto& [exp, level] : {std::pair{99, 0}, {299, 1}, {300, 2}, {10000, 3}}) {
        EXPECT_EQ(levels.Exp2Level(exp), level);
    }

    CountPosts(GameEventType::ExpChange);
    // Totals run 25, 450, 525, 9525. The gain of 425 reaches level 2 and pays 10 + 20 = 30, and
    // its ratio is (450 - 300) / 300 = 0.5. Level and reward are passed as 0 when no new level is
    // reached, and the callback still sees the old playerLevel.
    const struct {
        int exp;
        std::array<int, 3> levelRewardAndLevelDuringCall;
        float ratio;
    } gains[] = {{25, {0, 0, 0}, 0.25f}, {425, {2, 30, 0}, 0.5f}, {75, {0, 0, 2}, 0.75f}, {9000, {3, 30, 2}, 1}};
    for (const auto& [exp, expected, ratio] : gains) {
        // No expected value is -1, so a callback that is not called fails the comparison.
        std::array seen{-1, -1, -1};
        levels.GainExp(exp, [&](int level, int reward) { seen = {level, reward, Player().playerLevel}; });
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(levels.LvRatio(), ratio);
    }
    EXPECT_EQ(posts, 4);
}

TEST_F(Profile, BoughtTalentsAreSummedByType) {
    auto& talents = TalentInfoManager::Instance();
    const auto tree = Data().GetAllTalentInfo();
    // The high talent is bought first to show that it does not count towards the normal ones.
    talents.UnLockHighTalent(*tree[0].TalentRight);
    for (const auto& row : tree) {
        EXPECT_FALSE(talents.IsAllNormalTalentUnlocked());
        talents.UnLockNormalTalent(row.TalentLeft);
    }
    EXPECT_TRUE(talents.IsAllNormalTalentUnlocked());
    EXPECT_THAT(talents.GetTalentAttr().entries,
                ElementsAre(Pair(GunHarm, 8), Pair(MiningIncome, 8), Pair(DoorBlood, 0), Pair(DoorHarm, 0),
                            Pair(DoorRepair, 0)));
}

}  // namespace
}  // namespace game
