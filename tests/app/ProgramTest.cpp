#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>

#include "engine/system/Files.h"
#include "game_support/GameTest.h"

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
    struct Outcome {
        int status;
        std::string out, errors;
    };

    void SetUp() override {}

    Outcome Shell(const std::string& command) {
        const int status =
            std::system(fmt::format("cd '{}' && ({}) >out 2>errors", folder.Path().string(), command).c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Files::Read(folder / "out"),
                Files::Read(folder / "errors")};
    }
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
    Restart();
    driver->Until("UIMain");
    const Vec2Int first = *playtest::TapPointOf("UIMain/Start");
    Play("tap UIMain/Start\nuntil UIGameMatching");
    const Vec2Int second = *playtest::TapPointOf("UIGameMatching/Start");
    Stop();

    const Outcome outcome =
        Shell(fmt::format("SDL_AUDIODRIVER=none bash '{0}/tests/support/x-server.sh' 1280x1200x24 "
                          "bash '{0}/tests/app/window.sh' '{1}' data {2} {3} {4} {5}",
                          SOURCE_FOLDER, program, first.x, first.y, second.x, second.y));
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(outcome.out, HasSubstr("window 540x960"));
}

// Closing the window is how a person ends a run in it: the game quits, and the driver stops its script there.
TEST_F(ProgramTest, ClosingTheRealWindowEndsTheGameAndThePlaytest) {
    Restart();
    driver->Until("UIMain");
    const Vec2Int first = *playtest::TapPointOf("UIMain/Start");
    Play("tap UIMain/Start\nuntil UIGameMatching");
    const Vec2Int second = *playtest::TapPointOf("UIGameMatching/Start");
    Stop();
    Files::Write(folder / "long.play",
                 "until UIMain\ntap UIMain/Start\nuntil UIGameMatching\ntap UIGameMatching/Start\nwait 3600\n");

    const std::tuple<std::string, int, const char*> cases[] = {
        {fmt::format("'{}' data {} {} {} {}", program, first.x, first.y, second.x, second.y), 0, "window 540x960"},
        {fmt::format("'{}' data -- --window run long.play", playtestProgram), 1,
         R"("failed":"line 5, \"wait 3600\": stopped by closing its window")"},
    };
    for (const auto& [arguments, status, said] : cases) {
        SCOPED_TRACE(arguments);
        fs::remove_all(folder / "data");
        const Outcome outcome =
            Shell(fmt::format("SDL_AUDIODRIVER=none bash '{0}/tests/support/x-server.sh' 1280x1200x24 "
                              "bash '{0}/tests/app/window.sh' --close {1}",
                              SOURCE_FOLDER, arguments));
        EXPECT_EQ(outcome.status, status) << outcome.errors;
        EXPECT_THAT(outcome.out, HasSubstr(said));
    }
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

    const std::pair<const char*, const char*> cases[] = {
        {"dd if=/dev/zero of=disk/filler bs=4k 2>/dev/null; true", "No space left on device"},
        {"mount -o remount,ro disk", "Read-only file system"},
    };
    for (const auto& [makeItSo, why] : cases) {
        SCOPED_TRACE(why);
        fs::remove_all(folder / "after");
        // A won match and a level gained would both be saved.
        const Outcome outcome = Shell(fmt::format(
            "unshare -rm sh -c 'mkdir -p disk && mount -t tmpfs -o size=1m tmpfs disk && cp -r profile disk/data && "
            "{} && \"{}\" --data-dir disk/data --allow-errors match --map 2; status=$?; cp -r disk/data after; "
            "exit $status'",
            makeItSo, playtestProgram));
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        EXPECT_THAT(outcome.out, AllOf(HasSubstr(R"("result":"win")"), Not(HasSubstr(R"("errors":0)"))));
        EXPECT_THAT(outcome.errors, AllOf(HasSubstr("PlayerSaveData.json"), HasSubstr(why)));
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
              "Save map data failed: maps/Map6.txt makes a map that the game refuses: tiles.Wilds.tiles holds the "
              "cell \"-41,1\", not one from -40 to 40 on both axes\n");
    EXPECT_FALSE(fs::exists(exported));
}

TEST_F(ProgramTest, AScriptFailsAtTheLineThatCannotBePlayed) {
    Files::Write(folder / "covered.play", "until UIMain\ntap UIMain/Start\nuntil UIGameMatching\ntap UIMain/Start\n");
    const Outcome outcome = Shell(fmt::format("'{}' run covered.play", playtestProgram));
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.out, AllOf(HasSubstr("line 4"), HasSubstr("covered"), HasSubstr(R"("errors":0)")));
}

}  // namespace
}  // namespace game
