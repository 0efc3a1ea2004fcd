#include <gmock/gmock.h>

#include <csignal>

#include "engine/system/Files.h"
#include "game_support/GameTest.h"
#include "support/Shell.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

const fs::path buildFolder = fs::read_symlink("/proc/self/exe").parent_path();
const std::string program = (buildFolder / "brennock").string();
const std::string playtestProgram = (buildFolder / "playtest").string();

// A map plan of that width with only the boss's start and home, and a cell of the wilds in its top left corner.
std::string PlanOfWidth(int width) {
    const std::string ground(width, '.');
    std::string boss = ground;
    boss[width / 2] = 'Z';
    return fmt::format("theme town\n\nX{}H\n{}\n{}\n{}\n", std::string(width - 2, '.'), ground, boss, ground);
}

// The built programs, run as a user runs them.
class ProgramTest : public GameTest {
protected:
    using Outcome = support::Outcome;

    void SetUp() override {}

    // Where a person taps Start on the main menu, and then on the matching screen, to start a match.
    std::pair<Vec2Int, Vec2Int> StartTaps() {
        Restart();
        driver->Until("UIMain");
        const Vec2Int first = *playtest::TapPointOf("UIMain/Start");
        Play("tap UIMain/Start\nuntil UIGameMatching");
        const Vec2Int second = *playtest::TapPointOf("UIGameMatching/Start");
        Stop();
        return {first, second};
    }

    Outcome Shell(const std::string& command) { return support::Shell(folder.Path(), command); }
};

TEST_F(ProgramTest, AStartThatCannotGoOnSaysWhyInOneLineAndLeavesTheProfileAlone) {
    Files::Write(folder / "bad.json", "{");
    Files::Write(folder / "damaged/Save/PlayerSaveData.json", "1garbage");
    Shell(fmt::format("cp -rs '{}' short && rm short/tables/Sound.csv", (buildFolder / "resources").string()));
    Files::Write(folder / "short/tables/Sound.csv", "Id,Path,Volume,Loop\n1001,click,1\n");
    const std::pair<const char*, const char*> cases[] = {
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '{}' --data-dir data", "no display"},
        // A display that cannot be reached shows no box and holds nothing up.
        {"env -u WAYLAND_DISPLAY DISPLAY=:4095 '{}' --data-dir data --settings bad.json", "bad.json"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY '{}' --data-dir data --resources nowhere", "nowhere"},
        {"SDL_VIDEODRIVER=dummy '{}' --data-dir damaged", "PlayerSaveData.json"},
        {"SDL_VIDEODRIVER=dummy '{}' --data-dir data --resources short",
         "Sound.csv: line 2, the row has 3 cells, not the 4 of the header: it ends before Loop"},
        {"SDL_VIDEODRIVER=dummy '{}' --data-dir data --editor ../../settings",
         "--editor \"../../settings\" names no map"},
    };
    for (const auto& [command, why] : cases) {
        const Outcome outcome = Shell(fmt::format(fmt::runtime(command), program));
        EXPECT_EQ(outcome.status, 1) << command;
        EXPECT_THAT(outcome.errors, AllOf(HasSubstr(why), MatchesRegex("[^\n]*\n"))) << command;
    }
    EXPECT_EQ(Files::Read(folder / "damaged/Save/PlayerSaveData.json"), "1garbage");

    const Outcome unknownFlag = Shell(fmt::format("'{}' --fast", program));
    EXPECT_NE(unknownFlag.status, 0);
    EXPECT_THAT(unknownFlag.errors, HasSubstr("--fast"));
}

TEST_F(ProgramTest, AStartThatCannotGoOnShowsItsLineInABoxOnTheDisplay) {
    // The game's window is open by the time the profile is read: it closes before the box shows.
    Files::Write(folder / "damaged/Save/PlayerSaveData.json", "1garbage");
    // A reason of any length is cut to one that the box and a terminal can show.
    Shell(fmt::format("cp -rs '{}' long && rm long/tables/Sound.csv", (buildFolder / "resources").string()));
    Files::Write(folder / "long/tables/Sound.csv",
                 "Id,Path,Volume,Loop\n1001,click," + std::string(5000, 'x') + ",0\n");
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"--data-dir damaged", "PlayerSaveData.json", "message-box.png"},
        {"--data-dir data --resources long", "Sound.csv", "message-box-long.png"},
    };
    for (const auto& [flags, why, picture] : cases) {
        SCOPED_TRACE(flags);
        const fs::path shot = buildFolder / "shots" / picture;
        fs::remove(shot);
        const Outcome outcome =
            Shell(fmt::format("SDL_AUDIODRIVER=none bash '{0}/tests/support/x-server.sh' 1280x1200x24 "
                              "bash '{0}/tests/app/message-box.sh' 'Brennock stopped' '{1}' '{2}' {3}",
                              SOURCE_FOLDER, shot.string(), program, flags));
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.out, "box shown\n");
        EXPECT_THAT(outcome.errors, AllOf(HasSubstr(why), MatchesRegex("[^\n]{1,1003}\n")));
        EXPECT_TRUE(fs::exists(shot));
    }
    EXPECT_EQ(Files::Read(folder / "damaged/Save/PlayerSaveData.json"), "1garbage");
}

TEST_F(ProgramTest, TheMouseStartsAMatchInTheRealWindowWithoutAnAudioDevice) {
    const auto [first, second] = StartTaps();

    const Outcome outcome =
        Shell(fmt::format("SDL_AUDIODRIVER=none bash '{0}/tests/support/x-server.sh' 1280x1200x24 "
                          "bash '{0}/tests/app/window.sh' '{1}' data {2} {3} {4} {5}",
                          SOURCE_FOLDER, program, first.x, first.y, second.x, second.y));
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(outcome.out, HasSubstr("window 540x960"));
}

// Closing the window is how a person ends a run in it: the game quits, and the driver stops its script there.
TEST_F(ProgramTest, ClosingTheRealWindowEndsTheGameAndThePlaytest) {
    const auto [first, second] = StartTaps();
    Files::Write(folder / "long.play",
                 "until UIMain\ntap UIMain/Start\nuntil UIGameMatching\ntap UIGameMatching/Start\nwait 3600\n");

    const std::tuple<std::string, int, const char*> cases[] = {
        {fmt::format("'{}' data {} {} {} {}", program, first.x, first.y, second.x, second.y), 0, "window 540x960"},
        // The match is known to have begun once it logs its map, which may come while the tap is still a step.
        {fmt::format("'{}' data -- --window run long.play", playtestProgram), 1,
         R"re("failed":"line [45], \\"(tap UIGameMatching/Start|wait 3600)\\": stopped by closing its window")re"},
    };
    for (const auto& [arguments, status, said] : cases) {
        SCOPED_TRACE(arguments);
        fs::remove_all(folder / "data");
        const Outcome outcome =
            Shell(fmt::format("SDL_AUDIODRIVER=none bash '{0}/tests/support/x-server.sh' 1280x1200x24 "
                              "bash '{0}/tests/app/window.sh' --close {1}",
                              SOURCE_FOLDER, arguments));
        EXPECT_EQ(outcome.status, status) << outcome.errors;
        EXPECT_THAT(outcome.out, testing::ContainsRegex(said));
    }
}

// Each way in which a desktop session ends the game, at the menu and in a match: the game ends as it does when its
// window is closed, and says why in one line, in the log and on the terminal while there is one.
struct SessionEnd {
    const char* way;  // as window.sh takes it
    const char* why;  // what follows "Stopped by"
    // Closed under the game, the terminal it was started from gets nothing more, and every write to it fails.
    bool terminalGone = false;
};
void PrintTo(const SessionEnd& end, std::ostream* out) {
    *out << end.way;
}
const SessionEnd sessionEnds[] = {
    {"close", "closing its window"},
    {"destroy", "the destruction of its window from outside"},
    {"kill", "the loss of its connection to the display"},
    {"server", "the loss of its connection to the display"},
    {"TERM", "SIGTERM"},
    {"INT", "SIGINT"},
    {"HUP", "SIGHUP"},
    {"terminal", "SIGHUP", true},
    {"terminalAfterHUP", "SIGHUP", true},
};

class SessionEndTest : public ProgramTest, public testing::WithParamInterface<std::tuple<SessionEnd, bool>> {};

TEST_P(SessionEndTest, EndsTheGameInOrderWithItsReasonAndThenStartsAsItWasSaved) {
    const auto& [end, inAMatch] = GetParam();
    // Two maps passed and the guide done; and what a start on a profile shows.
    Files::Write(folder / "prepare.play", "prepare 3\nuntil UIMain\n");
    Files::Write(folder / "check.play", "until UIMain\n");
    ASSERT_EQ(Shell(fmt::format("'{}' --data-dir profile run prepare.play", playtestProgram)).status, 0);
    const auto startOn = [&](const char* profile) {
        return Shell(fmt::format("'{}' --data-dir {} run check.play", playtestProgram, profile)).out;
    };
    std::string taps;
    if (inAMatch) {
        Shell("cp -r profile data");
        const auto [first, second] = StartTaps();
        taps = fmt::format("{} {} {} {}", first.x, first.y, second.x, second.y);
    }
    Shell("cp -r profile game");

    const Outcome outcome =
        Shell(fmt::format("SDL_AUDIODRIVER=none bash '{0}/tests/support/x-server.sh' 1280x1200x24 "
                          "bash '{0}/tests/app/window.sh' --end {1} '{2}' game {3}",
                          SOURCE_FOLDER, end.way, program, taps));
    // Nothing else on the terminal: no refusal of the display, no sanitizer's report.
    const std::string line = fmt::format("Stopped by {}", end.why);
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(outcome.errors, end.terminalGone ? "" : line + "\n");
    // The line once, and then the teardown of the scene.
    const std::string log = Files::Read(folder / "game/brennock.log");
    EXPECT_THAT(log, HasSubstr(inAMatch ? "mapID : 3" : "UIMap Visible"));
    const std::size_t said = log.find("Stopped by");
    ASSERT_NE(said, std::string::npos);
    EXPECT_EQ(log.substr(said, log.find('\n', said) - said), line);
    EXPECT_EQ(log.find("Stopped by", said + 1), std::string::npos);
    EXPECT_NE(log.find("info: gamemanager destroy", said), std::string::npos);

    // The profile as it was just before the end.
    const std::string before = startOn("before");
    EXPECT_THAT(before, AllOf(HasSubstr(R"("maps_passed":2)"), HasSubstr(R"("errors":0)")));
    EXPECT_EQ(startOn("game"), before);
}

INSTANTIATE_TEST_SUITE_P(Ways, SessionEndTest, testing::Combine(testing::ValuesIn(sessionEnds), testing::Bool()),
                         [](const auto& info) {
                             return fmt::format("{}{}", std::get<0>(info.param).way,
                                                std::get<1>(info.param) ? "InAMatch" : "AtTheMenu");
                         });

// One game a data folder: a second start on the folder that a game plays on says so, in its box and one line, and
// leaves the folder and its log to the first, which plays on. Killed, the first leaves nothing that holds the next.
TEST_F(ProgramTest, ASecondGameOnTheDataFolderOfOneThatPlaysStopsAndLeavesItToTheFirst) {
    Files::Write(folder / "prepare.play", "prepare 3\nuntil UIMain\n");
    Files::Write(folder / "check.play", "until UIMain\n");
    ASSERT_EQ(Shell(fmt::format("'{}' --data-dir profile run prepare.play", playtestProgram)).status, 0);
    Shell("cp -r profile data && cp -r profile game");
    const auto [first, second] = StartTaps();
    const fs::path shot = buildFolder / "shots" / "message-box-second-game.png";
    fs::remove(shot);

    const Outcome outcome =
        Shell(fmt::format("SDL_AUDIODRIVER=none bash '{0}/tests/support/x-server.sh' 1280x1200x24 "
                          "bash '{0}/tests/app/two-games.sh' '{1}' game '{2}' {3} {4} {5} {6}",
                          SOURCE_FOLDER, program, shot.string(), first.x, first.y, second.x, second.y));
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(outcome.out, HasSubstr("first at the menu\nbox shown\nsecond ended with 1\nfirst in a match\n"
                                       "first killed with 137\nwindow 540x960\n"));
    EXPECT_TRUE(fs::exists(shot));
    const std::string said = Files::Read(folder / "second.errors");
    EXPECT_THAT(said, AllOf(testing::StartsWith((folder / "game").string() + ": another Brennock is playing on this "
                                                                             "data folder"),
                            MatchesRegex("[^\n]*\n")));

    // The second changed nothing of the profile, and neither emptied nor wrote the first's log.
    for (const char* file : {"Save/PlayerSaveData.json", "Save/Setting.json", "Save/SaveVersion.json"}) {
        EXPECT_EQ(Files::Read(folder / "after-second" / file), Files::Read(folder / "before-second" / file)) << file;
    }
    const std::string firstLog = Files::Read(folder / "first.log");
    EXPECT_TRUE(firstLog.starts_with(Files::Read(folder / "before-second/brennock.log")));
    EXPECT_EQ(firstLog.find("App Start"), firstLog.rfind("App Start"));
    EXPECT_THAT(firstLog, HasSubstr("mapID : 3"));

    // After the kill the game starts on the folder as ever, with the profile that the first saved.
    EXPECT_THAT(Files::Read(folder / "game/brennock.log"), HasSubstr("Stopped by SIGTERM"));
    const Outcome check = Shell(fmt::format("'{}' --data-dir game run check.play", playtestProgram));
    EXPECT_THAT(check.out, AllOf(HasSubstr(R"("maps_passed":2)"), HasSubstr(R"("errors":0)")));
}

TEST_F(ProgramTest, TheInstalledGameRunsFromItsPrefix) {
    ASSERT_EQ(Shell(fmt::format("cmake --install '{}' --prefix prefix", buildFolder.string())).status, 0);
    EXPECT_TRUE(fs::exists(folder / "prefix/share/applications/brennock.desktop"));
    EXPECT_TRUE(fs::exists(folder / "prefix/share/icons/hicolor/256x256/apps/brennock.png"));

    const Outcome outcome = Shell(
        "SDL_VIDEODRIVER=dummy prefix/bin/brennock --data-dir data & "
        "while kill -0 $! && [ ! -f data/Save/PlayerSaveData.json ]; do sleep 0.1; done; kill $!; wait $!");
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

TEST_F(ProgramTest, OneSeedPlaysOneMatch) {
    const std::pair<const char*, const char*> players[] = {{"good", "win"}, {"idle", "loss"}, {"absent", "loss"}};
    for (const auto& [player, result] : players) {
        SCOPED_TRACE(player);
        const auto match = [&] {
            return Shell(fmt::format("'{}' match --map 1 --player {} --seed 3", playtestProgram, player)).out;
        };
        const std::string first = match();
        EXPECT_THAT(first, AllOf(HasSubstr(fmt::format(R"("result":"{}")", result)), HasSubstr(R"("errors":0)")));
        EXPECT_EQ(match(), first);
    }
}

TEST_F(ProgramTest, AFullOrReadOnlyDataFolderIsALoggedErrorAndTheProfileStays) {
    // A small disk of its own, in a mount namespace that ends with the command.
    if (Shell("unshare -rm sh -c 'mkdir disk && mount -t tmpfs -o size=1m tmpfs disk'").status != 0) {
        GTEST_SKIP() << "cannot mount a small disk here";
    }
    ASSERT_THAT(Shell(fmt::format("'{}' --data-dir profile match --map 1", playtestProgram)).out,
                HasSubstr(R"("result":"win")"));
    const auto saves = [&](const fs::path& profile) {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(folder / profile / "Save"))
            files[entry.path().filename()] = Files::Read(entry.path());
        return files;
    };
    const auto before = saves("profile");
    Files::Write(folder / "check.play", "until UIMain\nexpect maps_passed == 1\n");

    // Where the disk is full, the start empties the last run's log, which leaves room for a while: the full disk
    // at start is the scenario's.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"dd if=/dev/zero of=disk/filler bs=4k 2>/dev/null; true", "No space left on device", ""},
        {"mount -o remount,ro disk", "Read-only file system", "The folder is read-only."},
    };
    for (const auto& [makeItSo, why, told] : cases) {
        SCOPED_TRACE(why);
        fs::remove_all(folder / "after");
        // The player is told before the menu.
        Files::Write(folder / "told.play",
                     *told ? fmt::format("until UIMain\nuntil UISaveNotice\nexpect text:UISaveNotice/Text has \"{}\"\n",
                                         told)
                           : "until UIMain\n");
        // A won match and a level gained would both be saved.
        const Outcome outcome = Shell(fmt::format(
            "unshare -rm sh -c 'mkdir -p disk && mount -t tmpfs -o size=1m tmpfs disk && cp -r profile disk/data && "
            "{} && \"{}\" --data-dir disk/data --allow-errors run told.play >/dev/null && "
            "\"{}\" --data-dir disk/data --allow-errors match --map 2; status=$?; cp -r disk/data after; "
            "exit $status'",
            makeItSo, playtestProgram, playtestProgram));
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        EXPECT_THAT(outcome.out, AllOf(HasSubstr(R"("result":"win")"), Not(HasSubstr(R"("errors":0)"))));
        EXPECT_THAT(outcome.errors, AllOf(HasSubstr("PlayerSaveData.json is not saved"), HasSubstr(why)));
        // A log that cannot be opened says where its lines go instead, once a run.
        const std::string logLine = "brennock.log: Read-only file system; the log goes to the standard error instead";
        std::size_t said = 0;
        for (auto at = outcome.errors.find(logLine); at != std::string::npos; at = outcome.errors.find(logLine, at + 1))
            ++said;
        EXPECT_EQ(said, std::string_view(why) == "Read-only file system" ? 2u : 0u);
        EXPECT_EQ(saves("after"), before);
        EXPECT_EQ(Shell(fmt::format("'{}' --data-dir after run check.play", playtestProgram)).status, 0);
    }
}

TEST_F(ProgramTest, PlaytestLeavesNoTemporaryFolderWhenGivenOneOrWhenStopped) {
    // Temporary folders of its own, to see what is left there.
    fs::create_directory(folder / "tmp");
    // Stopped once its profile is made; the monkey would play on for an hour. The job control of `set -m` keeps a
    // shell from starting it with SIGINT ignored.
    Files::Write(folder / "stop.sh",
                 "set -m\n"
                 "TMPDIR=tmp \"$1\" $3 monkey --minutes 60 &\n"
                 "while kill -0 $! && [ -z \"$(find . -name PlayerSaveData.json)\" ]; do sleep 0.1; done\n"
                 "kill -$2 $!\n"
                 "wait $!\n");
    const std::tuple<const char*, const char*, int, const char*> cases[] = {
        {"TERM", "", 1, "stopped by SIGTERM"},
        {"INT", "", 1, "stopped by SIGINT"},
        // Nothing to clean up after one that is killed at once.
        {"KILL", "--data-dir profile", 128 + SIGKILL, ""},
    };
    for (const auto& [signal, flags, status, said] : cases) {
        SCOPED_TRACE(signal);
        const Outcome stopped = Shell(fmt::format("bash stop.sh '{}' {} '{}'", playtestProgram, signal, flags));
        EXPECT_EQ(stopped.status, status) << stopped.errors;
        EXPECT_THAT(stopped.out, HasSubstr(said));
        EXPECT_TRUE(fs::is_empty(folder / "tmp"));
    }
    EXPECT_TRUE(fs::exists(folder / "profile/Save/PlayerSaveData.json"));
}

// The build exports every plan as the game's map file. A plan wider than the game takes stops it with one line that
// names the plan and its first cell past the bound, where it would otherwise end a player's match.
TEST_F(ProgramTest, TheMapExportStopsAtAPlanWiderThanTheGameTakes) {
    Shell(fmt::format("cp -rs '{}' resources", (buildFolder / "resources").string()));
    const fs::path plan = folder / "resources/maps/Map6.txt";
    const fs::path exported = folder / "resources/Assets/StreamingAssets/Map/Map6";
    const std::string exporter = fmt::format("'{}' resources", (buildFolder / "export_maps").string());
    Files::Write(plan, PlanOfWidth(80));
    const Outcome widest = Shell(exporter);
    EXPECT_EQ(widest.status, 0) << widest.errors;
    EXPECT_TRUE(fs::exists(exported));

    fs::remove(exported);
    Files::Write(plan, PlanOfWidth(82));
    const Outcome wider = Shell(exporter);
    EXPECT_EQ(wider.status, 1);
    EXPECT_EQ(wider.errors,
              "maps/Map6.txt: not saved, as it makes a map that the game refuses: tiles.Wilds.tiles holds the "
              "cell \"-41,1\", not one from -40 to 40 on both axes\n");
    EXPECT_FALSE(fs::exists(exported));
}

// The build's picture and sound tools stop at an author's mistake with one line that names the sheet and picture, or
// the recipe and line, what was written and what is wanted.
TEST_F(ProgramTest, TheContentToolsStopAtAMistakeInTheGamesWords) {
    const std::string sheet = R"(<svg xmlns="http://www.w3.org/2000/svg"><symbol data-key="Kit/dot" {}>)"
                              R"(<circle r="3"/></symbol></svg>)";
    const std::pair<std::string, std::string> sheets[] = {
        {R"(viewBox="-4 -4 8 8" data-scale="2" data-border="1 1 1 1")", ""},
        {"",
         R"(picture "Kit/dot": viewBox is missing, and a picture needs one of four numbers: left, top, width and height)"},
        {R"(viewBox="0 0 8")",
         R"(picture "Kit/dot": viewBox is "0 0 8", not four numbers: left, top, width and height)"},
        {R"(viewBox="0 0 nan 8")",
         R"(picture "Kit/dot": viewBox is "0 0 nan 8", not four numbers: left, top, width and height)"},
        {R"(viewBox="0 0 -8 8")",
         R"(picture "Kit/dot": viewBox is "0 0 -8 8", whose width and height are not both above 0)"},
        {R"(viewBox="0 0 1e9 8")",
         R"(picture "Kit/dot": viewBox "0 0 1e9 8" at data-scale "1" renders 1,000,000,000 by 8 pixels, not from 1 to 4,096 a side)"},
        {R"(viewBox="-1e9 0 8 8")",
         R"(picture "Kit/dot": viewBox is "-1e9 0 8 8", whose origin lies more than 1,000 times its size away from it)"},
        {R"(viewBox="0 0 8 8" data-scale="big")",
         R"(picture "Kit/dot": data-scale is "big", not a number from 0.05 to 16)"},
        {R"(viewBox="0 0 8 8" data-scale="inf")",
         R"(picture "Kit/dot": data-scale is "inf", not a number from 0.05 to 16)"},
        {R"(viewBox="0 0 8 8" data-scale="0.06")",
         R"(picture "Kit/dot": viewBox "0 0 8 8" at data-scale "0.06" renders 0 by 0 pixels, not from 1 to 4,096 a side)"},
        {R"(viewBox="0 0 8 8" data-border="1 2 3 -4")",
         R"(picture "Kit/dot": data-border is "1 2 3 -4", not four numbers from 0 to the picture's width or height: left, top, right and bottom)"},
        {R"(viewBox="0 0 8 8" data-border="0 0 9 0")",
         R"(picture "Kit/dot": data-border is "0 0 9 0", not four numbers from 0 to the picture's width or height: left, top, right and bottom)"},
        {R"(viewBox="0 0 8 8" data-variants="a=x; a=y")",
         R"(picture "Kit/dot": Assets/Asset/Kit/dot.png is drawn twice)"},
        {R"(viewBox="0 0 8 8" class="a&quot;b")",
         R"(picture "Kit/dot": rsvg-convert cannot draw Assets/Asset/Kit/dot.png)"},
        {R"(viewBox="0 0 8 8"></symbol>)", "line 1, column 113 is not well-formed XML, as a sheet must be"},
    };
    for (const auto& [attributes, refusal] : sheets) {
        SCOPED_TRACE(attributes);
        fs::remove_all(folder / "art");
        fs::remove_all(folder / "built");
        Files::Write(folder / "art/kit/dot.svg", fmt::format(fmt::runtime(sheet), attributes));
        const Outcome outcome =
            Shell(fmt::format("python3 -B '{}/tools/content/pictures.py' art built", SOURCE_FOLDER));
        EXPECT_EQ(outcome.errors, refusal.empty() ? "" : "art/kit/dot.svg: " + refusal + "\n");
        EXPECT_EQ(outcome.status, refusal.empty() ? 0 : 1);
        EXPECT_EQ(fs::exists(folder / "built/Assets/Asset/Kit/dot.png"), refusal.empty());
    }

    const std::string voice = "voice bell: synth {len} sine {hz} fade 0 {len} 0.05\n";
    const std::pair<std::string, std::string> recipes[] = {
        {voice + "tempo: 120\nplay bell x2: C5 E5/0.5 -/0.5 C4+G4\nloop: 8\nfinish: reverb 20\n", ""},
        {"at 0: synth 0.1 sine 440\ntempo: fast\n", R"(line 2, tempo is " fast", not a number from 20 to 400)"},
        {"at 0: synth 0.1 sine 440\ntempo: 0\n", R"(line 2, tempo is " 0", not a number from 20 to 400)"},
        {"tmepo: 96\n", R"(line 1 is "tmepo: 96", not a line of at, voice, tempo, play, loop or finish)"},
        {"tempo 96\n", R"(line 1 is "tempo 96", not tempo: BEATS A MINUTE)"},
        {"at: synth 0.1 sine 440\n", R"(line 1 is "at: synth 0.1 sine 440", not at SECONDS...: EFFECTS)"},
        {"at 0 -1: synth 0.1 sine 440\n", R"(line 1, a time is "-1", not a number of seconds from 0 to 180)"},
        {"at 1e9: synth 0.1 sine 440\n", R"(line 1, a time is "1e9", not a number of seconds from 0 to 180)"},
        {"at 0: synth 0.1 snie 440\n", R"(line 1, sox cannot make the layer "synth 0.1 snie 440")"},
        {"at 0: synth sine 440\n",
         R"(line 1, the layer "synth sine 440" lasts longer than the 180 seconds that a clip may)"},
        {"at 170: synth 20 sine 440\n",
         R"(line 1, the layer "synth 20 sine 440" rings on to 190 seconds, past the 180 that a clip may last)"},
        {"voice bell: synth {len*1.2.3} sine {hz}\n",
         R"(line 1, "{len*1.2.3}" is not {hz} or {len}, nor one of them scaled such as {hz*2})"},
        {voice + "play bell: C4 H4\n", R"(line 2, "H4" is not a note such as C4, Eb5 or F#3, nor a rest -)"},
        {voice + "play bel: C4\n", R"(line 2, play names the voice "bel", which no voice line above makes)"},
        {voice + "play bell x1000000000: C4\n",
         R"(line 2, the repeat is "x1000000000", not x and a number of times from 1 to 1,000)"},
        {voice + "play bell: C4/x\n", R"(line 2, "C4/x" gives the beats as "x", not a number above 0)"},
        {voice + "play bell: C4/1e9\n",
         R"(line 2, the voice "bell" plays on to 1,000,000,000 seconds, past the 180 that a clip may last)"},
        {voice + "play bell x1000: -/0.001 -/0.001 -/0.001 -/0.001 -/0.001 -/0.001 -/0.001 -/0.001 -/0.001 -/0.001 "
                 "-/0.001 -/0.001 -/0.001 -/0.001 -/0.001 -/0.001 -/0.001 -/0.001 -/0.001 -/0.001 -/0.001\n",
         "line 2, the recipe plays more than 20,000 notes and rests, as no clip needs"},
        {"at 0: synth 0.1 sine 440\nloop: 1e9\n",
         R"(line 2, loop is " 1e9", not a number of beats above 0 that lasts at most 180 seconds at this tempo)"},
        {"at 0: synth 0.1 sine 440\nfinish: repeat 10000\n",
         "its finish makes it longer than the 180 seconds that a clip may last"},
        {"at 0: synth 0.1 sine 440\nfinish: vol 0\n",
         "its finish leaves no sound, and the game takes no clip without one"},
        {"at 0: synth 0.1 sine 440\n\xff\n", "byte 26 is not UTF-8 text, as a recipe must be"},
    };
    for (const auto& [text, refusal] : recipes) {
        SCOPED_TRACE(text);
        fs::remove_all(folder / "sounds");
        fs::remove_all(folder / "built");
        Files::Write(folder / "sounds/chime.sound", text);
        const Outcome outcome =
            Shell(fmt::format("python3 -B '{}/tools/content/sounds.py' sounds built", SOURCE_FOLDER));
        EXPECT_EQ(outcome.errors, refusal.empty() ? "" : "sounds/chime.sound: " + refusal + "\n");
        EXPECT_EQ(outcome.status, refusal.empty() ? 0 : 1);
        EXPECT_EQ(fs::exists(folder / "built/Assets/Asset/GameComn/Audio/chime.ogg"), refusal.empty());
    }
}

TEST_F(ProgramTest, AScriptFailsAtTheLineThatCannotBePlayed) {
    Files::Write(folder / "covered.play", "until UIMain\ntap UIMain/Start\nuntil UIGameMatching\ntap UIMain/Start\n");
    const Outcome outcome = Shell(fmt::format("'{}' run covered.play", playtestProgram));
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.out, AllOf(HasSubstr("line 4"), HasSubstr("covered"), HasSubstr(R"("errors":0)")));
}

}  // namespace
}  // namespace game
