/*
 * Opens the matching screen and checks whom it lists, then follows its Start button through loads
 * that succeed, overlap or fail. A test reaches the screen by UIGameMatching::Show(map) or by taps
 * from UIMain, and compares its entries with the data tables or with Match().playersInThisRound.
 * Tests that swap a table or a room plan do so before Restart, while a map in the data folder is
 * swapped with the screen open, between two taps on Start. The refused loads end alike: Start is
 * shown again, one error has been logged and a toast tells the player.
 */
#include <filesystem>
#include <set>

#include "MenuTest.h"
#include "core/files/FileManager.h"
#include "core/ui/ClickListener.h"
#include "data/DataManager.h"
#include "engine/assets/Localization.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "engine/ui/widgets/Text.h"
#include "screens/common/UIToast.h"
#include "screens/matching/MatchingItem.h"
#include "screens/matching/MonsterItem.h"
#include "screens/matching/UIGameMatching.h"
#include "screens/menu/UIMain.h"

namespace game {
namespace {

class MatchingTest : public MenuTest {
protected:
    static std::vector<Handle<SceneObject>> Entries(const std::string& panel) {
        return playtest::FindAll("UIGameMatching/" + panel).at(0)->Children();
    }
    static int Tagged() {
        int tagged = 0;
        for (const auto& entry : Entries("Monsters")) tagged += entry->Get<MonsterItem>()->uiTag->IsActive();
        return tagged;
    }
    static bool Loading() { return IsShown("UIGameMatching/Loading") && !IsShown("UIGameMatching/Start"); }
};

TEST_F(MatchingTest, ShowsEachMonsterOnceTaggingOnlyThoseNewToTheMap) {
    const DataManager& tables = DataManager::Instance();
    for (const int map : {1, 2, 3}) {
        SCOPED_TRACE(map);
        UIGameMatching::Show(map);
        driver->Until("UIGameMatching");
        std::vector<int> kinds;
        for (const LevelEnemy::Row* row : tables.GetLevelEnemy(map)) {
            // The table may hold several rows for one enemy, so each id is kept once: rows for
            // 201, 201 and 202 give two kinds, and the panel must then have two entries.
            if (std::ranges::find(kinds, row->EnemyId) == kinds.end()) kinds.push_back(row->EnemyId);
        }
        ASSERT_EQ(Entries("Monsters").size(), kinds.size());
        const std::vector<int> newKinds = tables.GetNewMonsterIdList(map).value_or(std::vector<int>{});
        // Holds in both directions: map 1 must bring nothing new, and maps 2 and 3 must each bring
        // something, or the tag count below would compare 0 with 0.
        EXPECT_EQ(map == 1, newKinds.empty());
        for (const int kind : newKinds) EXPECT_GT(kind, 200);
        EXPECT_EQ(Tagged(), std::ssize(newKinds));
        driver->Tap("UIGameMatching/Back");
        driver->UntilGone("UIGameMatching");
    }
}

// However often it is filled, by a new showing or again while it shows; the match is handed the same crew.
TEST_F(MatchingTest, TheCrewIsTheUserAndFiveRobotsAndIsNeverDoubled) {
    const PlayerInfo& user = PlayerInfoManager::Instance().Player();
    std::optional<size_t> monsters;
    // The passes are a first showing, one filled twice while it shows, and another after closing,
    // so entries left over from either kind of refill would be counted.
    for (const bool again : {false, true, false}) {
        UIGameMatching::Show(1);
        if (again) UIGameMatching::Show(1);
        driver->Until("UIGameMatching");
        Step(2);
        const auto crew = Entries("Participants");
        ASSERT_EQ(crew.size(), 6u);
        // On the first pass monsters is empty and the count is compared with itself; later passes
        // compare with the pass before.
        EXPECT_EQ(Entries("Monsters").size(), monsters.value_or(Entries("Monsters").size()));
        monsters = Entries("Monsters").size();

        const std::vector<PlayerInfo>& players = Match().playersInThisRound;
        ASSERT_EQ(players.size(), 6u);
        EXPECT_EQ(players[0].Id, user.Id);
        EXPECT_TRUE(crew[0]->Get<MatchingItem>()->uiArrow->IsActive());
        EXPECT_EQ(crew[0]->Get<MatchingItem>()->uiPlayerName->GetText(), user.NickName);
        for (int robot = 1; robot < 6; ++robot) {
            // The user holds index 0, so robots 1 to 5 carry the ids 10 to 14.
            EXPECT_EQ(players[robot].Id, 9 + robot);
            EXPECT_EQ(players[robot].PlayerType, PlayerType::GameAI);
            EXPECT_NE(players[robot].RoleId, user.RoleId);
            EXPECT_NE(players[robot].NickName, user.NickName);
            EXPECT_FALSE(crew[robot]->Get<MatchingItem>()->uiArrow->IsActive());
            EXPECT_EQ(crew[robot]->Get<MatchingItem>()->uiPlayerName->GetText(), players[robot].NickName);
        }
        driver->Tap("UIGameMatching/Back");
        driver->UntilGone("UIGameMatching");
    }
}

TEST_F(MatchingTest, FewerNamesThanRobotsMakeASmallerCrew) {
    ReplaceResource("tables/Nickname.csv", "Id,Name\n1,Ash\n2,Birch\n3,Cedar\n");
    Restart();
    std::set<std::string> names{"Ash", "Birch", "Cedar"};
    // The user's name may itself be one of the three, and no robot may share it. As Ash, the user
    // leaves Birch and Cedar and a crew of three; under another name erase does nothing and the
    // crew is four.
    names.erase(PlayerInfoManager::Instance().Player().NickName);
    UIGameMatching::Show(1);
    driver->Until("UIGameMatching");
    std::set<std::string> robots;
    for (const PlayerInfo& player : Match().playersInThisRound) {
        if (player.PlayerType == PlayerType::GameAI) robots.insert(player.NickName);
    }
    EXPECT_EQ(robots, names);
    // The set would hide a name given to two robots; the number of entries would not.
    EXPECT_EQ(Entries("Participants").size(), names.size() + 1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("tables/Nickname.csv: it has fewer than 6 rows"));
}

// Start cannot build a second match, neither while the first loads nor while it runs. Going back during the load
// does not stop the first from opening.
TEST_F(MatchingTest, StartBuildsOneMatchAtATime) {
    Match().ReadyTime = 2;
    Play("until UIMain\ntap UIMain/Start\nuntil UIGameMatching\ntap UIGameMatching/Start");
    ASSERT_TRUE(Loading());
    // Kept for the whole test: Showing gives nothing once UIGame has opened, yet the hidden
    // screen's Start has to be pressed again.
    UIGameMatching& matching = *Showing<UIGameMatching>();
    // Start is hidden during the load, so the click handler is run directly instead of through a
    // tap on the screen.
    const auto tap = [](Handle<SceneObject> button) { ClickListener::Get(button).onClick(*button); };
    tap(matching.uiStart);
    tap(matching.uiBack);
    driver->Until("UIGame");
    EXPECT_FALSE(Showing<UIGameMatching>());
    EXPECT_FALSE(Showing<UIMain>());
    EXPECT_THAT(Scene::Root().GetAllInChildren<PlayerController>(), testing::SizeIs(1));

    EnterRoom();
    WaitForStart();
    tap(matching.uiStart);
    Step(30);
    EXPECT_TRUE(Match().m_gameStart);
    EXPECT_THAT(Scene::Root().GetAllInChildren<PlayerController>(), testing::SizeIs(1));
}

// A map saved in the data folder takes the shipped one's place. Damaged, it is one error that names it, and a toast
// for the player; the screen stays, its Start button works again, and the map is left as it was.
TEST_F(MatchingTest, AMapThatFailsToLoadGivesTheStartButtonBack) {
    const std::filesystem::path copy = Application::DataFolder() / "Map" / "Map1";
    const std::string shipped = Files::Read(FileManager::LOCAL_PATH() / "Map" / "Map1");
    // Some of the damaged texts below are altered in plain form and encrypted again, so that they
    // decrypt and fail at a later stage.
    const std::string plain = FileManager::Declassify(shipped);
    // Cutting at half plus one leaves an odd length: 4000 characters become 2001, which Base64's
    // groups of four cannot fill. The cell is inserted right behind the nine characters that open
    // the tiles, and adding one to its 2147483647 would overflow a 32-bit int. The 50000 brackets
    // are all closed again, so only their depth is wrong, and 2 << 20 makes 2097152 characters.
    const struct {
        const char* what;
        std::string content;
        const char* error;
    } cases[] = {
        {"empty", "", "the map file is empty"},
        {"cut", shipped.substr(0, shipped.size() / 2 + 1), "DecryptString failed"},
        {"not Base64", std::string(5000, '%'),
         "DecryptString failed. return empty string. the text is not valid Base64"},
        {"its text cut", FileManager::Encryption(plain.substr(0, plain.size() / 2)), "not valid JSON"},
        {"a cell at the integers' top",
         FileManager::Encryption(plain.substr(0, plain.find("\"tiles\":{", 20) + 9) + "\"2147483647,0\":\"floor\"," +
                                 plain.substr(plain.find("\"tiles\":{", 20) + 9)),
         "holds the cell \"2147483647,0\", not one from -40 to 40 on both axes"},
        {"nested deep", FileManager::Encryption(std::string(50000, '[') + std::string(50000, ']')), "nested deeper"},
        {"too long", std::string(2 << 20, 'A'), "longer than"},
    };
    std::filesystem::create_directories(copy.parent_path());
    Play("until UIMain\ntap UIMain/Start\nuntil UIGameMatching");
    for (const auto& [what, content, error] : cases) {
        SCOPED_TRACE(what);
        Files::Write(copy, content);
        Play("tap UIGameMatching/Start");
        // The screen is not reopened between cases, so each one needs the button that the one
        // before gave back; the test stops here if it stays away.
        ASSERT_TRUE(WaitUntil([] { return IsShown("UIGameMatching/Start"); }));
        EXPECT_FALSE(IsShown("UIGameMatching/Loading"));
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(testing::HasSubstr(copy.string()), testing::HasSubstr(error))));
        EXPECT_EQ(playtest::TextOf("UIToast/Text"), Localization::GetNamed("Matching/map_failed"));
        EXPECT_EQ(Files::Read(copy), content);
        // The toast has to be gone before the next case, or its text check could pass on the old
        // one.
        Step(2 * 60);
        EXPECT_FALSE(Showing<UIToast>());
    }

    // With the copy gone the shipped map is read again, and BeginMatch starts it from the same
    // screen.
    std::filesystem::remove(copy);
    BeginMatch();
    EXPECT_FALSE(Showing<UIMain>());
}

// Without its boss a match would wait for ever; it is refused as a map that cannot be loaded is.
TEST_F(MatchingTest, AMapWhoseBossTheTablesLackGivesTheStartButtonBack) {
    ReplaceResource("tables/LevelEnemy.csv",
                    "Id,LevelId,EnemyId,MaxClass,MaxNumberPer,Interval\n1,1,101,8,1,0\n2,2,201,8,3,50\n");
    Restart();
    UIGameMatching::Show(2);
    driver->Until("UIGameMatching");
    Play("tap UIGameMatching/Start");
    ASSERT_TRUE(WaitUntil([] { return IsShown("UIGameMatching/Start"); }));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("LevelEnemy.csv: map 2 has no row with a boss")));
    EXPECT_EQ(playtest::TextOf("UIToast/Text"), Localization::GetNamed("Matching/map_failed"));
    EXPECT_FALSE(Match().MatchOwner());
}

// A plan whose room lacks what the game asks of it on its map is refused as the match loads, rather than failing at
// every back door that the match later shuts.
TEST_F(MatchingTest, AMapWhoseRoomLacksItsBackDoorGivesTheStartButtonBack) {
    std::string plan = Files::Read(Assets::Path("maps/Map2.txt"));
    const std::string walledUp = "# 3 M M 3 3 3 # =";
    // Only the B turns into a #; both strings are 17 characters long, so the row keeps its width
    // and the plan fails on the door alone.
    plan.replace(plan.find("# 3 M M 3 3 3 B ="), walledUp.size(), walledUp);
    ReplaceResource("maps/Map2.txt", plan);
    Restart();
    UIGameMatching::Show(2);
    driver->Until("UIGameMatching");
    Play("tap UIGameMatching/Start");
    ASSERT_TRUE(WaitUntil([] { return IsShown("UIGameMatching/Start"); }));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("maps/Map2.txt: line 24, Room3 has no back door 'B'")));
    EXPECT_EQ(playtest::TextOf("UIToast/Text"), Localization::GetNamed("Matching/map_failed"));
    EXPECT_FALSE(Match().MatchOwner());
}

}  // namespace
}  // namespace game
