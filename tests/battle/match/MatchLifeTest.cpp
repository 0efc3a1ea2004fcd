/*
 * Plays whole matches through their beginnings and endings, and checks that one match at a time
 * runs, that it ends once and that it leaves nothing in the scene for the next. Leaks are found by
 * comparing a census from before with one from after, mostly once a first match has loaded what
 * the game keeps. Broken maps, clips, pictures and texts are put in place of the shipped ones;
 * each must give one error line a match. Most of these resources need a Restart to take effect,
 * while a map copied into the data folder is read at the next start of a match.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "battle/waves/CorpseTideManager.h"
#include "core/files/FileManager.h"
#include "core/sound/SoundManager.h"
#include "data/PlayerDataManager.h"
#include "data/profile/PlayerInfoManager.h"
#include "engine/system/Files.h"
#include "game_support/Census.h"
#include "game_support/EventLog.h"
#include "game_support/MatchTest.h"
#include "playtest/players/Players.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int FootstepsSound = 1014;

class MatchLife : public MatchTest {
protected:
    // The shared census, and the towers and footsteps that a match could leave too.
    static Census MatchCensus() {
        // Towers are counted through the whole scene, wherever they hang. Footsteps are counted as
        // sounds still playing, which no count of objects would show.
        Census counts = TakeCensus();
        counts["towers"] = static_cast<int>(Scene::Root().GetAllInChildren<BaseTower>().size());
        counts["footsteps"] = SoundManager::Instance()->PlayingCount(FootstepsSound);
        return counts;
    }
    static std::map<std::string, std::string> ChangesSince(const Census& before) {
        return CensusChanges(before, MatchCensus());
    }

    void BackToMenu() {
        // The match must have ended before this is called, or the wait for the result screen runs
        // out.
        driver->Until("UIGameOver");
        playtest::CollectRewards(*driver);
    }

    // A copy in the data folder takes the place of the shipped map.
    std::filesystem::path MapCopy() const { return Application::DataFolder() / "Map" / "Map1"; }
    void WriteMap(const std::string& content) const {
        std::filesystem::create_directories(MapCopy().parent_path());
        Files::Write(MapCopy(), content);
    }
    // The shipped map, with its rooms renamed, or made plain layers where the new name is empty.
    static std::string ShippedMapWith(const std::map<std::string, std::string>& names) {
        // Map files are enciphered, so the text is deciphered before it is parsed, and the changed
        // map is enciphered again to be read like a shipped one.
        const std::string file = Files::Read(Assets::Path("Assets/StreamingAssets/Map/Map1"));
        const Json shipped = Json::parse(FileManager::Declassify(file));
        Json changed;
        // Each layer is copied, changed and put into a new document, in the order of the file.
        // Only the tiles are carried over.
        for (Json layer : shipped["tiles"]) {
            if (const auto name = names.find(layer["name"]); name != names.end()) {
                if (name->second.empty()) {
                    layer["roomPos"]["X"] = 999;
                } else {
                    layer["name"] = name->second;
                }
            }
            // The key is taken from the layer after its renaming, so that key and name agree.
            changed["tiles"][layer["name"].get<std::string>()] = layer;
        }
        return FileManager::Encryption(changed.dump());
    }

    void ExpectOneErrorAndNothingLeft(int mapId) {
        const auto before = MatchCensus();
        std::string outcome;
        const Tracked caller;
        Match().StartBrennock(mapId, {caller, [&](Callback<>) { outcome = "loaded"; }},
                              {caller, [&] { outcome = "failed"; }});
        ASSERT_TRUE(WaitUntil([&] { return !outcome.empty(); }));
        // Gives ten more frames for a second callback, a further error or late objects to show up.
        // If "loaded" came after "failed", it would overwrite the outcome and be caught below.
        Step(10);
        EXPECT_EQ(outcome, "failed");
        EXPECT_THAT(TakeErrors(), SizeIs(1));
        EXPECT_THAT(ChangesSince(before), IsEmpty());
    }
};

TEST_F(MatchLife, StartsFromAnEmptyPurseAndOnlyOneAtATime) {
    PlayerDataManager::Instance().AddCoins(40);
    PlayerDataManager::Instance().AddElectric(7);
    LoadMatch();
    EXPECT_EQ(PlayerDataManager::Instance().Coins(), 0);
    EXPECT_EQ(PlayerDataManager::Instance().Electric(), 0);

    // Ready, running, and still being made.
    const auto secondStart = [&] {
        Match().StartBrennock(2, {});
        Step(30);
        EXPECT_EQ(Match().curMapID, 1);
        EXPECT_THAT(Scene::Root().GetAllInChildren<PlayerController>(), SizeIs(1));
    };
    secondStart();
    // The user is first among the players of the round and the five robots follow, so the last
    // robot is at place 5.
    EXPECT_EQ(User().m_playerInfo.Id, Match().playersInThisRound[0].Id);
    EXPECT_EQ(Match().m_robots.back()->m_playerInfo.Id, Match().playersInThisRound[5].Id);
    WaitForStart();
    secondStart();
    EXPECT_TRUE(Match().m_gameStart);

    Match().GameOver(false);
    // No wait follows, so the second start comes while this match is still being made. The single
    // player found later also shows that the ended match's own is gone.
    Match().StartBrennock(1, {});
    secondStart();
}

TEST_F(MatchLife, EndsOnceAndOnlyWhileItRuns) {
    const EventLog log{GameEventType::GameOver};
    LoadMatch(1, 1);
    // The match is loaded but not yet running, so this call is ignored. Of the two calls after the
    // start, only the first posts an event.
    Match().GameOver(false);
    EXPECT_THAT(log.posts, IsEmpty());

    WaitForStart();
    Match().GameOver(true);
    Match().GameOver(false);
    EXPECT_THAT(log.posts, SizeIs(1));
    EXPECT_FALSE(Match().player || Match().zombie);
    EXPECT_THAT(Match().m_robots, IsEmpty());
    // The map's number stays after the end, though player, boss and robots have been let go.
    EXPECT_EQ(Match().curMapID, 1);
    driver->Until("UIGameOver");
}

TEST_F(MatchLife, TheFirstGuidedMatchLeavesRoomThreeToTheUser) {
    withGuide = true;
    for (const int seed : {1, 2, 3, 4}) {
        Restart();
        // Seeded after the restart, so that start-up draws no numbers from the sequence. Four
        // seeds make it unlikely that Room3 is left free by chance.
        Random::Seed(seed);
        LoadMatch();
        EXPECT_EQ(FreeRoom()->name, "Room3");
    }
}

TEST_F(MatchLife, MatchesEndedAtAwkwardMomentsLeaveNothingBehind) {
    // A full match first, so that what the game loads once and keeps is already in the census
    // taken below.
    StartMatch();
    Match().GameOver(false);
    BackToMenu();
    const auto before = MatchCensus();

    const std::pair<const char*, std::function<void()>> moments[] = {
        {"loads pending, miners on the run",
         [&] {
             LoadMatch(1, 1);
             User().MoveControl({1, 0});
             WaitForStart();
             for (int hit = 0; hit < 6; ++hit) HitBoss(1);
             const auto neverPlaced = [](Handle<SceneObject> tower) { tower->SetPosition({0, 0}); };
             // The tower is ordered just before the match ends, so its loading is still going on
             // then. The loss that follows is delayed as well, and GameOver comes before it.
             TowerManager::Instance().Create(TowerType::GunTower, FreeRoom(), {WholeRun(), neverPlaced});
             Match().LoseAfterDeathCry();
         }},
        {"a wave half out",
         [&] {
             StartMatch();
             Build(TowerType::GunTower);
             Match().TestCreateCorpseTide();
             // More than six soldiers are out at this point, and the match ends without waiting
             // for the rest of the wave.
             EXPECT_TRUE(WaitUntil([] { return CorpseTideManager::Instance().GetSoldiers().size() > 6; }));
         }},
        {"the death zoom running",
         [&] {
             StartMatch();
             Boss().ZombieDead();
             Wait(1.5f);
         }},
    };
    for (const auto& [moment, playUpToIt] : moments) {
        SCOPED_TRACE(moment);
        playUpToIt();
        // GameOver counts once a match, so this call does nothing where the moment has already
        // ended its match.
        Match().GameOver(false);
        BackToMenu();
        EXPECT_THAT(ChangesSince(before), IsEmpty());
    }
}

TEST_F(MatchLife, RobotsWithoutARecordPlayTheFirstCharacterInsteadOfFailing) {
    driver->UntilGone("UISplash");
    // The list holds the user alone, so the five robots have no record. They come out with
    // character 0, which the table lacks, and play character 1 instead.
    Match().SetPlayerInfoList({PlayerInfoManager::Instance().Player()});
    bool loaded = false;
    Match().StartBrennock(1, {WholeRun(), [&](Callback<>) { loaded = true; }});
    ASSERT_TRUE(WaitUntil([&] { return loaded; }));
    EXPECT_THAT(Match().m_robots, SizeIs(5));
    // One line for the five, told once for the match.
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre("tables/Character.csv: there is no character 0; the miner plays character 1"));
    for (const Handle<RobotController>& robot : Match().m_robots) EXPECT_EQ(robot->m_charecterData->Id, 1);
}

TEST_F(MatchLife, TheDelayedLossOfOneMatchDoesNotEndTheNext) {
    LoadMatch(1, 1);
    WaitForStart();
    Match().LoseAfterDeathCry();
    // Ends the match while its delayed loss is still pending. The next match starts at once, and a
    // timer left over from this one would stop it.
    Match().GameOver(true);
    Match().StartBrennock(1, {WholeRun(), [](Callback<>) { Match().StartGame(); }});
    WaitForStart();
    // This has to last longer than the delay of the loss, or the check below would prove nothing.
    Wait(1.5f);
    EXPECT_TRUE(Match().m_gameStart);
}

TEST_F(MatchLife, ABadMapIsOneErrorAndAnotherMatchCanStart) {
    StartMatch();
    Match().GameOver(false);
    BackToMenu();

    const std::string whole = ShippedMapWith({});
    // The faults lie at different depths. "no JSON" is enciphered properly and fails only when its
    // content is parsed; the last two are complete maps that read well but cannot be played.
    const std::pair<const char*, std::string> files[] = {
        {"empty", ""},
        {"cut", whole.substr(0, whole.size() / 2)},
        {"not enciphered", "{\"tiles\":{}}"},
        {"no JSON", FileManager::Encryption("{\"tiles\":")},
        {"no rooms",
         ShippedMapWith({{"Room1", ""}, {"Room2", ""}, {"Room3", ""}, {"Room4", ""}, {"Room5", ""}, {"Room6", ""}})},
        {"no door marker", ShippedMapWith({{"Room6", "Room60"}})},
    };
    for (const auto& [fault, content] : files) {
        SCOPED_TRACE(fault);
        WriteMap(content);
        ExpectOneErrorAndNothingLeft(1);
    }
    // No copy was written for this number, so here the map is missing rather than broken.
    ExpectOneErrorAndNothingLeft(77);

    // With the copy gone, the shipped map is read again, and a normal match shows that the
    // failures did no lasting harm.
    std::filesystem::remove(MapCopy());
    StartMatch();
}

TEST_F(MatchLife, AMissingMapIsOneErrorThatNamesIt) {
    ReplaceResource("Assets/StreamingAssets/Map/Map1", std::nullopt);
    Restart();
    Match().StartBrennock(1, {});
    Step(20);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Map1")));
    // Only map 1 was taken away; map 2 still loads after the failure.
    LoadMatch(2);
}

// A clip that names an object its player lacks fails each time it plays, here for the numbers of the harm that the
// boss takes: one error line a match, naming the clip and the object, and at the match's end how often it came. The
// next match tells its own.
TEST_F(MatchLife, AFaultOfContentIsOneErrorAMatchToldWithHowOftenItCame) {
    std::string clip = Files::Read(Assets::Path("clips/HarmShowHeigth.json"));
    // The 13 characters are the object's name with its two quotes, so no longer path that contains
    // it is changed.
    clip.replace(clip.find("\"Float/Label\""), 13, "\"Float/Lable\"");
    ReplaceResource("clips/HarmShowHeigth.json", clip);
    Restart();
    const std::string fault = "clips/HarmShowHeigth.json: HarmCount has nothing to animate at Float/Lable";
    for (int match = 0; match < 2; ++match) {
        StartMatch();
        // Five blows play the broken clip five times, which is the number told at the end of the
        // match.
        for (int blow = 0; blow < 5; ++blow) {
            // Within the frame, as a tower's hit comes.
            CallAfter(0, {Match().MatchOwner(), [] { HitBoss(10); }});
            Wait(0.1f);
        }
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(fault));
        EXPECT_FALSE(Logged(fault + " (")) << "told before the match ends";
        Match().GameOver(false);
        EXPECT_TRUE(Logged(fault + " (5 times in all)"));
        // Without this, the first match's lines would still be in the log and would satisfy or
        // break the checks of the second.
        ForgetLog();
        BackToMenu();
    }
}

// A picture gone from the built resources, here the coin that a digging tower shows with each yield: one error line
// a match, naming the sheet that should draw it and the picture, and its count at the match's end; the match plays on.
TEST_F(MatchLife, APictureGoneAfterTheBuildIsOneErrorAMatchToldWithHowOftenItCame) {
    const std::string coin = "Assets/Asset/ComnRes/UICommon/coin_icon.png";
    Json pictures = Json::parse(Files::Read(Assets::Path("pictures.json")));
    pictures.erase(coin);
    ReplaceResource("pictures.json", pictures.dump());
    Restart();
    const std::string fault = "art/battle/yield_icons.svg: no picture coin_icon (" + coin + ")";
    StartMatch();
    // Long enough for the digging towers to give their yield. How often they do is not fixed here,
    // so the check at the end looks for a count but not for its number.
    Wait(20);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(fault));
    EXPECT_FALSE(Logged(fault + " (")) << "told before the match ends";
    Match().GameOver(false);
    // Only the count at the end follows the line so.
    EXPECT_TRUE(Logged(fault + " ("));
}

// A text lost past the build, as a clip's object: each boss level asks for it, and it is told once a match.
TEST_F(MatchLife, AMissingTermIsOneErrorAMatchToldWithHowOftenItCame) {
    std::string texts = Files::Read(Assets::Path("text/battle.csv"));
    // The comma is part of the search, so only a term that ends there is found, but it is not
    // among the 22 characters replaced. The row keeps its columns, and only its term is no longer
    // the one asked for.
    texts.replace(texts.find("Game/boss_upgrade_hint,"), 22, "Game/boss_upgrade_hunt");
    ReplaceResource("text/battle.csv", texts);
    Restart();
    const std::string fault = "text/battle.csv: no text for the term Game/boss_upgrade_hint";
    for (int match = 0; match < 2; ++match) {
        StartMatch();
        // Each level asks for the lost text once, which gives the three times told at the end.
        for (int level = 0; level < 3; ++level) Boss().LevelUp();
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(fault));
        Match().GameOver(false);
        EXPECT_TRUE(Logged(fault + " (3 times in all)"));
        ForgetLog();
        BackToMenu();
    }
}

TEST_F(MatchLife, EachRoomButOneGetsARobotUpToFive) {
    // Four of the six rooms become plain layers, which leaves Room3 and Room5: one for the user
    // and one for a robot. For 9 rooms the same sum gives 8, which is held at 5.
    WriteMap(ShippedMapWith({{"Room1", ""}, {"Room2", ""}, {"Room4", ""}, {"Room6", ""}}));
    LoadMatch();
    EXPECT_THAT(Match().m_robots, SizeIs(1));
    EXPECT_EQ(Brennock::GetRobotCount(1), 0);
    EXPECT_EQ(Brennock::GetRobotCount(9), 5);
}

}  // namespace
}  // namespace game
