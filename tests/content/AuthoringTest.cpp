// Content as its authors save it, through the build's own content steps: each edit either plays as the shipped
// content does, or stops the build with one line that names the file at fault, and then the game's resources are
// what they were before.

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <fstream>
#include <map>
#include <thread>

#include "engine/system/Files.h"
#include "engine/system/TempFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;
namespace Files = engine::Files;

const fs::path buildFolder = fs::read_symlink("/proc/self/exe").parent_path();
const fs::path sourceFolder = SOURCE_FOLDER;

struct Outcome {
    int status;
    std::string out, errors;
};

Outcome Shell(const fs::path& where, const std::string& command) {
    const int status = std::system(fmt::format("cd '{}' && ({}) >out 2>errors", where.string(), command).c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Files::Read(where / "out"), Files::Read(where / "errors")};
}

// The last line a program printed, without its line end.
std::string LastLine(std::string text) {
    while (text.ends_with('\n')) text.pop_back();
    return text.substr(text.rfind('\n') + 1);
}

// A copy of the sources and of what the build made of them, in which an author's edit is built as the build does.
class Workshop {
public:
    Workshop() {
        for (const auto& [from, to] : {std::pair{sourceFolder / "assets", "assets"}, {buildFolder / "content", "content"},
                                       {buildFolder / "resources", "resources"}}) {
            // Times kept, so that only what the edit touches is made again.
            Run(fmt::format("cp -a '{}' '{}'", from.string(), (folder / to).string()));
        }
    }

    fs::path Assets() const { return folder / "assets"; }
    fs::path Resources() const { return folder / "resources"; }

    // Builds the content; the refusal, if there is one, with the workshop's folder left out of its paths.
    Outcome Build() {
        Outcome built = Run(fmt::format("'{}' -B '{}' all assets content resources --export-maps '{}' --check-content '{}'",
                                        PYTHON, (sourceFolder / "tools/content/build.py").string(),
                                        (buildFolder / "export_maps").string(), (buildFolder / "check_content").string()));
        const std::string prefix = folder.Path().string() + "/";
        for (std::size_t at; (at = built.errors.find(prefix)) != std::string::npos;) built.errors.erase(at, prefix.size());
        return built;
    }

    Outcome Run(const std::string& command) { return Shell(folder.Path(), command); }

private:
    engine::TempFolder folder{"authoring"};
};

enum class Ends { LF, CRLF, CR };

// A file as an editor saves it again: its lines ended so, and with a byte-order mark in front or not.
void Resave(const fs::path& file, Ends ends, bool mark) {
    std::string text = Files::Read(file), saved = mark ? "\xEF\xBB\xBF" : "";
    const std::string end = ends == Ends::LF ? "\n" : ends == Ends::CRLF ? "\r\n" : "\r";
    for (char c : text) saved += c == '\n' ? end : std::string(1, c);
    Files::Write(file, saved);
}

// Every file of a folder whose name ends so.
std::vector<fs::path> FilesOf(const fs::path& folder, std::string_view ending) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().string().ends_with(ending)) found.push_back(entry.path());
    }
    return found;
}

void ResaveAll(const fs::path& folder, std::string_view ending, Ends ends, bool mark) {
    for (const fs::path& file : FilesOf(folder, ending)) Resave(file, ends, mark);
}

// The first `from` in the file becomes `to`; the edit must find what it changes.
void Replace(const fs::path& file, std::string_view from, std::string_view to) {
    std::string text = Files::Read(file);
    const std::size_t at = text.find(from);
    if (at == std::string::npos) throw std::runtime_error(fmt::format("{} holds no {}", file.string(), from));
    Files::Write(file, text.replace(at, from.size(), to));
}

using Edit = std::function<void(const fs::path& assets)>;

struct Row {
    std::string name;
    Edit edit;
    // Empty where the edited content must play as the shipped content does.
    std::string refusal;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// Under the address sanitizer a match takes ten times as long, and the readers that it checks have read the
// edited content in the build's own check already: there the first map stands for all.
#ifdef __SANITIZE_ADDRESS__
constexpr int MapsPlayed = 1;
#else
constexpr int MapsPlayed = 5;
#endif

// How the game plays: the menus' round once, and one match of each map on one seed.
std::vector<std::string> Plays() {
    std::vector<std::string> plays = {fmt::format("run '{}'", (sourceFolder / "tests/scenarios/round.play").string())};
    for (int map = 1; map <= MapsPlayed; ++map) plays.push_back(fmt::format("match --map {} --player good --seed 1", map));
    return plays;
}

// The last line of each play of Plays() on each folder of resources, played side by side.
std::vector<std::vector<std::string>> PlayAll(const std::vector<fs::path>& resources) {
    const std::vector<std::string> plays = Plays();
    std::vector<std::vector<std::string>> lines(resources.size(), std::vector<std::string>(plays.size()));
    std::vector<std::thread> players;
    std::atomic<std::size_t> next = 0;
    const std::size_t count = resources.size() * plays.size();
    for (unsigned i = 0; i < std::max(2u, std::thread::hardware_concurrency()); ++i) {
        players.emplace_back([&] {
            for (std::size_t job; (job = next++) < count;) {
                const std::size_t which = job / plays.size(), play = job % plays.size();
                engine::TempFolder where("play");
                const Outcome played =
                    Shell(where.Path(), fmt::format("'{}' --resources '{}' {}", (buildFolder / "playtest").string(),
                                                    resources[which].string(), plays[play]));
                lines[which][play] = fmt::format("{} -> {}", played.status, LastLine(played.out));
            }
        });
    }
    for (std::thread& player : players) player.join();
    return lines;
}

// Saved as editors and spreadsheets save: each must play as the shipped content does.
const std::vector<Row> ReadAsMeant = {
    {"TablesWithCrLineEnds", [](const fs::path& a) { ResaveAll(a / "tables", ".csv", Ends::CR, false); }, ""},
    {"TablesWithCrlfAndAMark", [](const fs::path& a) { ResaveAll(a / "tables", ".csv", Ends::CRLF, true); }, ""},
    {"TextsWithCrLineEnds", [](const fs::path& a) { ResaveAll(a / "text", ".csv", Ends::CR, false); }, ""},
    {"TextsWithCrlfAndAMark", [](const fs::path& a) { ResaveAll(a / "text", ".csv", Ends::CRLF, true); }, ""},
    {"LanguageTableWithCrLineEnds",
     [](const fs::path& a) { Resave(a / "config/Localization.txt", Ends::CR, false); }, ""},
    {"LanguageTableWithCrlfAndAMark",
     [](const fs::path& a) { Resave(a / "config/Localization.txt", Ends::CRLF, true); }, ""},
    {"PlansWithCrLineEnds", [](const fs::path& a) { ResaveAll(a / "maps", ".txt", Ends::CR, false); }, ""},
    {"PlansWithCrlfAndAMark", [](const fs::path& a) { ResaveAll(a / "maps", ".txt", Ends::CRLF, true); }, ""},
    {"JsonWithCrlfAndAMark",
     [](const fs::path& a) {
         for (const char* folder : {"config", "clips", "rigs"}) ResaveAll(a / folder, ".json", Ends::CRLF, true);
         Resave(a / "settings.json", Ends::CRLF, true);
         Resave(a / "tables/TavoSummary.json", Ends::CRLF, true);
     },
     ""},
    {"WhatEditorsLeaveBesideTheirFiles",
     [](const fs::path& a) {
         for (const char* name : {"text/.~lock.menus.csv#", "text/menus.csv~", "text/~$menus.csv", "text/#menus.csv#",
                                  "text/.menus.csv.swp", "tables/.~lock.Talent.csv#", "tables/Talent.csv~",
                                  "maps/.Map1.txt.swp", "maps/Map1.txt~", "art/towers/.gun.svg.swp",
                                  "sounds/click.sound~", "rigs/cast/.miner.json.swp"}) {
             Files::Write(a / name, "garbage, \"as a lock file holds\n");
         }
     },
     ""},
};

TEST(AuthoringEdits, SavedAsEditorsSaveThemPlayAsTheShippedContent) {
    std::vector<std::unique_ptr<Workshop>> workshops;
    std::vector<fs::path> resources = {buildFolder / "resources"};
    for (const Row& row : ReadAsMeant) {
        Workshop& workshop = *workshops.emplace_back(std::make_unique<Workshop>());
        row.edit(workshop.Assets());
        const Outcome built = workshop.Build();
        ASSERT_EQ(built.status, 0) << row.name << ": " << built.errors;
        resources.push_back(workshop.Resources());
    }
    const auto lines = PlayAll(resources);
    for (const std::string& line : lines.front()) EXPECT_THAT(line, testing::StartsWith("0 -> {")) << line;
    for (std::size_t row = 0; row < ReadAsMeant.size(); ++row) {
        EXPECT_EQ(lines[row + 1], lines.front()) << ReadAsMeant[row].name;
    }
}

// Each stops the build with its line, and leaves the resources as they were.
const std::vector<Row> Refused = {
    {"AStrayFileBesideTheTables", [](const fs::path& a) { Files::Write(a / "tables/notes.txt", "to do\n"); },
     "assets/tables/notes.txt: the game reads no such file, as tables/ holds only *.csv and TavoSummary.json"},
    {"AFolderOfNoKind", [](const fs::path& a) { Files::Write(a / "text/old/menus.csv", "term,en,zh\n"); },
     "assets/text/old: the game reads no such folder"},
    {"APictureWithAViewBoxOfThreeNumbers",
     [](const fs::path& a) { Replace(a / "art/towers/gun.svg", R"(viewBox="-56 -56 112 112")", R"(viewBox="-56 -56 112")"); },
     "assets/art/towers/gun.svg: picture \"Towers/Gun/mount\": viewBox is \"-56 -56 112\", not four numbers: left, top, "
     "width and height"},
    {"APictureABillionUnitsWide",
     [](const fs::path& a) { Replace(a / "art/towers/gun.svg", R"(viewBox="-56 -56 112 112")", R"(viewBox="-56 -56 1e9 112")"); },
     "assets/art/towers/gun.svg: picture \"Towers/Gun/mount\": viewBox \"-56 -56 1e9 112\" at data-scale \"1.5\" renders "
     "1,500,000,000 by 168 pixels, not from 1 to 4,096 a side"},
    {"ASoundWithAWordForItsTempo", [](const fs::path& a) { Replace(a / "sounds/failure.sound", "tempo: 120", "tempo: fast"); },
     "assets/sounds/failure.sound: line 2, tempo is \" fast\", not a number from 20 to 400"},
    {"APlanNamedOtherwise", [](const fs::path& a) { fs::copy_file(a / "maps/Map1.txt", a / "maps/Map1 copy.txt"); },
     "assets/maps/Map1 copy.txt: the game reads no such file, as maps/ holds only MapN.txt"},
};

class RefusedEdit : public testing::TestWithParam<Row> {};

TEST_P(RefusedEdit, StopsTheBuildWithItsLineAndLeavesTheResourcesAsTheyWere) {
    Workshop workshop;
    const std::string before = workshop.Run("cd resources && find . -type f | sort | xargs sha1sum").out;
    GetParam().edit(workshop.Assets());
    const Outcome built = workshop.Build();
    EXPECT_EQ(built.status, 1);
    EXPECT_EQ(built.errors, GetParam().refusal + "\n");
    EXPECT_EQ(workshop.Run("cd resources && find . -type f | sort | xargs sha1sum").out, before);
}

INSTANTIATE_TEST_SUITE_P(AuthoringEdits, RefusedEdit, testing::ValuesIn(Refused),
                         [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace game
