// Content as its authors save it, through the build's own content steps: each edit either plays as the shipped
// content does, or stops the build with one line that names the file at fault, and then the game's resources are
// what they were before.

#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "content/Workshop.h"
#include "engine/system/Files.h"
#include "engine/system/TempFolder.h"
#include "support/Savings.h"

namespace game {
namespace {

namespace fs = std::filesystem;
namespace Files = engine::Files;

using content::buildFolder;
using content::sourceFolder;
using content::Workshop;
using support::Outcome;
using support::Shell;

// The last line a program printed, without its line end.
std::string LastLine(std::string text) {
    while (text.ends_with('\n')) text.pop_back();
    // Without a line end left in the text, rfind gives npos, and npos + 1 wraps round to 0, so a
    // text of one line comes back whole and an empty one stays empty. For "a\nb\n" the loop leaves
    // "a\nb" and the result is "b".
    return text.substr(text.rfind('\n') + 1);
}

// Two ways of saving that the shipped files do not use: with lone CRs, and with CRLF and a byte-order mark.
constexpr support::Saving Cr{"", "\r"}, CrlfAndAMark{support::ByteOrderMark, "\r\n"};

// A file as an editor saves it again.
void Resave(const fs::path& file, const support::Saving& saving) {
    // The file is read in full before Write opens it, so reading from and writing to the same path
    // is fine.
    Files::Write(file, support::Resaved(Files::Read(file), saving));
}

// Every file of a folder whose name ends so.
std::vector<fs::path> FilesOf(const fs::path& folder, std::string_view ending) {
    // The paths are gathered before the caller touches a file, so the walk through the folder has
    // ended when ResaveAll begins to write in it. The order is whatever the file system gives,
    // which does not matter as each file is saved on its own.
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // The walk goes into subfolders, so "art" also yields art/towers/gun.svg. A folder whose
        // own name has the ending is passed over, and an ending that fits nothing gives an empty
        // list, not an error.
        if (entry.is_regular_file() && entry.path().string().ends_with(ending)) found.push_back(entry.path());
    }
    return found;
}

void ResaveAll(const fs::path& folder, std::string_view ending, const support::Saving& saving) {
    // Every file found gets the same saving. Files with other endings in the folder stay as they
    // are, which is why the JSON file among the tables is resaved by name elsewhere.
    for (const fs::path& file : FilesOf(folder, ending)) Resave(file, saving);
}

// The first `from` in the file becomes `to`; the edit must find what it changes.
void Replace(const fs::path& file, std::string_view from, std::string_view to) {
    // The search covers the whole text with its line ends, so `from` may span lines or begin with
    // "\n" to pin a row to the start of its line, as "\n2,1,102," does.
    std::string text = Files::Read(file);
    const std::size_t at = text.find(from);
    // Without this throw, a text that has since changed in the assets would leave the content
    // unedited, and the test would then report a build that wrongly succeeded instead of an edit
    // that no longer fits.
    if (at == std::string::npos) throw std::runtime_error(fmt::format("{} holds no {}", file.string(), from));
    // std::string::replace alters the text in place and returns it. Later occurrences stay, so
    // calling this function again with the same `from` changes the next one.
    Files::Write(file, text.replace(at, from.size(), to));
}

using Edit = std::function<void(const fs::path& assets)>;

// One edit of the content with what must come of it. The same type serves both tables: the rows of
// ReadAsMeant leave the refusal empty, and those of Refused hold the exact line that the build
// prints, without its line end.
struct Row {
    // For the rows of Refused this becomes part of the test's name, so it must be unique among
    // them and hold no spaces or punctuation.
    std::string name;
    // It receives the assets folder of the Workshop that the test has just made, and paths in the
    // edit are relative to that folder.
    Edit edit;
    // Empty where the edited content must play as the shipped content does.
    std::string refusal;
};

// GoogleTest finds this function by the namespace of Row and prints a parameter with it. Without
// it, a failing test would show the row as raw bytes.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// Under the address sanitizer a match takes ten times as long, and the readers that it checks have read the
// edited content in the build's own check already: there the first map stands for all.
#ifdef __SANITIZE_ADDRESS__
constexpr int MapsPlayed = 1;
#else
// With five maps there are six plays for each folder of resources, with one map there are two. The
// value must stay at 1 or more, because the last test reads the match of map 1 by its place in the
// list.
constexpr int MapsPlayed = 5;
#endif

// How the game plays: the menus' round once, and one match of each map on one seed.
std::vector<std::string> Plays() {
    // The round comes first, so the match of map n stands at index n; code that picks a single
    // play relies on that order. The path has quotes of its own since the whole text becomes part
    // of a shell command.
    std::vector<std::string> plays = {fmt::format("run '{}'", (sourceFolder / "tests/scenarios/round.play").string())};
    for (int map = 1; map <= MapsPlayed; ++map)
        plays.push_back(fmt::format("match --map {} --player good --seed 1", map));
    // The seed is the same for each folder of resources, so that two plays of the same map differ
    // by their content alone and their last lines can be compared as text.
    return plays;
}

// The last line of each play of Plays() on each folder of resources, played side by side.
std::vector<std::vector<std::string>> PlayAll(const std::vector<fs::path>& resources) {
    // The result is indexed by folder first and play second: lines[1][2] is the match of map 2 on
    // the second folder.
    const std::vector<std::string> plays = Plays();
    // The table has its full size before a thread starts. Each job then writes to a string of its
    // own and no vector grows meanwhile, so the threads need no lock.
    std::vector<std::vector<std::string>> lines(resources.size(), std::vector<std::string>(plays.size()));
    std::vector<std::thread> players;
    // This counter is all that the threads share for handing out work, so it must be atomic; with
    // a plain integer two threads could take the same job.
    std::atomic<std::size_t> next = 0;
    const std::size_t count = resources.size() * plays.size();
    // hardware_concurrency may return 0 where the number is unknown, so at least two threads are
    // started. More threads than jobs do no harm, as the surplus ones find nothing to take and
    // end.
    for (unsigned i = 0; i < std::max(2u, std::thread::hardware_concurrency()); ++i) {
        players.emplace_back([&] {
            // Each pass takes the next job number, and a thread ends when its number reaches the
            // count. A thread with short plays simply takes more of them, so one long match does
            // not hold the others up.
            for (std::size_t job; (job = next++) < count;) {
                // A job number holds folder and play in one. With six plays, job 8 is 8 / 6 = 1,
                // the second folder, and 8 % 6 = 2, the match of map 2.
                const std::size_t which = job / plays.size(), play = job % plays.size();
                // Each play runs in a working folder of its own, so files that it writes there
                // cannot meet those of a play running beside it.
                engine::TempFolder where("play");
                // The two paths are quoted for the shell, but the play is not, since it must fall
                // apart into separate arguments.
                const Outcome played =
                    Shell(where.Path(), fmt::format("'{}' --resources '{}' {}", (buildFolder / "playtest").string(),
                                                    resources[which].string(), plays[play]));
                // The exit status goes in front of the line, so a play that fails shows up as a
                // different text, such as one that begins with "1 -> ", and the caller's
                // comparison reports it. Nothing is judged here.
                lines[which][play] = fmt::format("{} -> {}", played.status, LastLine(played.out));
            }
        });
    }
    // The threads refer to the local variables of this function, so all of them must have ended
    // before it returns. Destroying a thread that was not joined would also end the program.
    for (std::thread& player : players) player.join();
    return lines;
}

// Saved as editors and spreadsheets save: each must play as the shipped content does.
const std::vector<Row> ReadAsMeant = {
    {"TablesWithCrLineEnds", [](const fs::path& a) { ResaveAll(a / "tables", ".csv", Cr); }, ""},
    {"TablesWithCrlfAndAMark", [](const fs::path& a) { ResaveAll(a / "tables", ".csv", CrlfAndAMark); }, ""},
    {"TextsWithCrLineEnds", [](const fs::path& a) { ResaveAll(a / "text", ".csv", Cr); }, ""},
    {"TextsWithCrlfAndAMark", [](const fs::path& a) { ResaveAll(a / "text", ".csv", CrlfAndAMark); }, ""},
    {"LanguageTableWithCrLineEnds", [](const fs::path& a) { Resave(a / "config/Localization.txt", Cr); }, ""},
    {"LanguageTableWithCrlfAndAMark", [](const fs::path& a) { Resave(a / "config/Localization.txt", CrlfAndAMark); },
     ""},
    {"PlansWithCrLineEnds", [](const fs::path& a) { ResaveAll(a / "maps", ".txt", Cr); }, ""},
    {"PlansWithCrlfAndAMark", [](const fs::path& a) { ResaveAll(a / "maps", ".txt", CrlfAndAMark); }, ""},
    {"JsonWithCrlfAndAMark",
     [](const fs::path& a) {
         // The three folders hold nested JSON files, which the walk finds at any depth. The two
         // files after the loop lie outside these folders and are named one by one.
         for (const char* folder : {"config", "clips", "rigs"}) ResaveAll(a / folder, ".json", CrlfAndAMark);
         Resave(a / "settings.json", CrlfAndAMark);
         Resave(a / "tables/TavoSummary.json", CrlfAndAMark);
     },
     ""},
    {"PicturesAndRecipesWithCrlfAndAMark",
     [](const fs::path& a) {
         // Pictures and sound recipes are sources that the build renders. Besides the plays, the
         // test compares what is rendered from them, so a line end that slipped into a picture
         // would show there.
         ResaveAll(a / "art", ".svg", CrlfAndAMark);
         ResaveAll(a / "sounds", ".sound", CrlfAndAMark);
     },
     ""},
    {"WhatEditorsLeaveBesideTheirFiles",
     [](const fs::path& a) {
         // These are lock, backup and swap files as editors name them. The build refuses a stray
         // file such as tables/notes.txt, so it has to know these by the pattern of their names.
         // The ending is not enough: text/~$menus.csv ends in .csv like a real table.
         for (const char* name :
              {"text/.~lock.menus.csv#", "text/menus.csv~", "text/~$menus.csv", "text/#menus.csv#",
               "text/.menus.csv.swp", "tables/.~lock.Talent.csv#", "tables/Talent.csv~", "maps/.Map1.txt.swp",
               "maps/Map1.txt~", "art/towers/.gun.svg.swp", "sounds/click.sound~", "rigs/cast/.miner.json.swp"}) {
             // The text has a quote that is not closed and is neither a table, a plan nor JSON, so
             // a reader that took one of these files for content would stop the build.
             Files::Write(a / name, "garbage, \"as a lock file holds\n");
         }
     },
     ""},
};

// Each row is built in turn and its rendered files compared, and then all the resources are played
// together. Building comes first because the plays run side by side and need every folder
// finished.
TEST(AuthoringEdits, SavedAsEditorsSaveThemPlayAsTheShippedContent) {
    // The workshops are kept to the end of the test, since `resources` holds nothing but paths
    // into their folders. Holding them by pointer lets the vector grow without moving a Workshop.
    std::vector<std::unique_ptr<Workshop>> workshops;
    // The shipped resources stand at index 0, so the row at index i of ReadAsMeant has its plays
    // at i + 1.
    std::vector<fs::path> resources = {buildFolder / "resources"};
    // The pictures and sounds that the build renders, each file by its digest.
    const auto rendered = [](Workshop& workshop, const fs::path& folder) {
        // Going into the folder first makes the listed paths relative, and sorting fixes their
        // order, so two folders with the same files give the same text. A file that is added, lost
        // or different by one byte changes it.
        return workshop.Run(fmt::format("cd '{}' && find Assets -type f | sort | xargs sha1sum", folder.string())).out;
    };
    for (const Row& row : ReadAsMeant) {
        // The reference stays good when later rows are added, as the vector moves its pointers and
        // not what they point to.
        Workshop& workshop = *workshops.emplace_back(std::make_unique<Workshop>());
        row.edit(workshop.Assets());
        const Outcome built = workshop.Build();
        // A failed build ends the whole test here. Going on would play a folder that does not hold
        // this row's content.
        ASSERT_EQ(built.status, 0) << row.name << ": " << built.errors;
        // This finds a difference that the plays could miss, such as a picture that looks wrong
        // but does not change how a match goes.
        EXPECT_EQ(rendered(workshop, workshop.Resources()), rendered(workshop, buildFolder / "resources")) << row.name;
        resources.push_back(workshop.Resources());
    }
    // The eleven rows and the shipped content make twelve folders; with six plays each, that is 72
    // plays in one call, shared out among the threads.
    const auto lines = PlayAll(resources);
    // The shipped content must itself play well. If every play failed in the same way, all the
    // lines would be equal and the comparison below would pass without having shown anything.
    for (const std::string& line : lines.front()) EXPECT_THAT(line, testing::StartsWith("0 -> {")) << line;
    for (std::size_t row = 0; row < ReadAsMeant.size(); ++row) {
        // The lists are compared whole, the round and each match at once, and the name tells which
        // edit made the difference.
        EXPECT_EQ(lines[row + 1], lines.front()) << ReadAsMeant[row].name;
    }
}

// An edit that replaces the first `from` in a file of the sources by `to`. An empty `from` stands for the whole
// file, which is written anew; no `to` removes the file.
Edit Changed(std::string file, std::string from, std::optional<std::string> to) {
    // The lambda keeps copies of the three arguments. The edit is stored in a table and called
    // long after this function has returned, so references would point to nothing.
    return [=](const fs::path& assets) {
        // The removal is tested first because a row that removes a file also leaves `from` empty,
        // as for clips/SlowSpin.json. The other order would reach for the value of an empty
        // optional.
        if (!to) {
            // fs::remove reports a missing file by returning false, not by throwing, so the result
            // has to be checked; otherwise an edit that removed nothing would go unnoticed.
            if (!fs::remove(assets / file)) throw std::runtime_error(file + " is not there to remove");
        } else if (from.empty()) {
            // The file need not exist before. For text/old/menus.csv not even the folder does, and
            // the row counts on Write to make it.
            Files::Write(assets / file, *to);
        } else {
            // Here the file must exist and hold `from`, or Replace throws.
            Replace(assets / file, from, *to);
        }
    };
}

// An edit that saves a file of the sources again in another encoding, as iconv names it: "UTF-16" with a
// byte-order mark, "UTF-16LE" without.
Edit SavedAs(std::string file, std::string encoding) {
    // As in Changed, the arguments are copied into the edit, which runs later.
    return [=](const fs::path& assets) {
        // The output goes to another file first, because the shell would empty the source before
        // iconv read it if both were the same. That file lies beside the assets folder, not in it,
        // so it is no stray file to the build, and it is moved into place only if iconv succeeded.
        const Outcome saved = Shell(
            assets.parent_path(),
            fmt::format("iconv -f UTF-8 -t {0} 'assets/{1}' > recoded && mv recoded 'assets/{1}'", encoding, file));
        // A missing file or an encoding that iconv does not know ends the test with iconv's own
        // message, before a build runs on unchanged content.
        if (saved.status != 0) throw std::runtime_error(file + " cannot be saved as " + encoding + ": " + saved.errors);
    };
}

// The end that the row of a room has in tables/Room.csv, after its Id, its map and its room
// number: "6,1,6," before it gives Room6 of map 1, and "99,1,12," a Room12 that the map lacks. It
// must stay above Refused, whose rows are made from it when the program starts, in the order of
// definition.
const std::string RoomRow = "Assets/Asset/GameComn/Sprites/minimap_room.png,,430,430,0,0\n";

// Each stops the build with its line, and leaves the resources as they were.
const std::vector<Row> Refused = {
    // Files of no kind.
    {"AStrayFileBesideTheTables", Changed("tables/notes.txt", "", "to do\n"),
     "assets/tables/notes.txt: the game reads no such file, as tables/ holds only *.csv and TavoSummary.json"},
    {"AFolderOfNoKind", Changed("text/old/menus.csv", "", "term,en,zh\n"),
     "assets/text/old: the game reads no such folder"},
    {"APlanNamedOtherwise", Changed("maps/Map1 copy.txt", "", "theme town\n"),
     "assets/maps/Map1 copy.txt: the game reads no such file, as maps/ holds only MapN.txt"},

    // Each kind of file, as its reader refuses it.
    {"ATableWithoutAColumn", Changed("tables/Door.csv", "", "Id,BuildingId\n1\n"),
     "assets/tables/Door.csv: line 1, the header lacks the column LevelId"},
    {"ATalentCellThatDoesNotRead", Changed("tables/Talent.csv", "5|55", "5;55"),
     "assets/tables/Talent.csv: line 3, GunHarm is \"5;55\", not a talent \"amount|price\" with an amount from 0 to "
     "10,000 and a price from 0 to 1,000,000,000"},
    {"ATalentCellWithALetterForADigit", Changed("tables/Talent.csv", "5|55", "5|5O"),
     "assets/tables/Talent.csv: line 3, GunHarm is \"5|5O\", not a talent \"amount|price\" with an amount from 0 to "
     "10,000 and a price from 0 to 1,000,000,000"},
    {"ASummaryThatLacksATable", Changed("tables/TavoSummary.json", "\"tables/Room.csv\",", ""),
     "assets/tables/TavoSummary.json: TavoObjectsPath lacks tables/Room.csv, a table of the game"},
    {"ATextWithACellTooFew", Changed("text/battle.csv", "term,en,zh\n", "term,en,zh\nx\n"),
     "assets/text/battle.csv: line 2 has 1 cell, not the 3 of term, en and zh"},
    {"ALanguageTableLineTooShort", Changed("config/Localization.txt", "", "Key,Kind\na,Text\n"),
     "assets/config/Localization.txt: line 2 has 2 cells, not the 4 of key, kind, note and English"},
    {"SettingsWithAMissingComma", Changed("settings.json", "\"brennock-save-01\",", "\"brennock-save-01\""),
     "assets/settings.json: not valid JSON at line 3, column 12"},
    {"ASettingWrittenTwice",
     Changed("settings.json", "  \"data_key\"", "  \"save_key\": \"brennock-save-02\",\n  \"data_key\""),
     "assets/settings.json: save_key is written twice"},
    {"ConfigurationWrittenTwice",
     Changed("config/SaveDataConfig.json", "  \"USE_YORN", "  \"SAVE_DATA_VERSION\": \"0.0.2\",\n  \"USE_YORN"),
     "assets/config/SaveDataConfig.json: SAVE_DATA_VERSION is written twice"},
    {"BrokenAdSettings", Changed("QuvConfig.json", "", "{"),
     "assets/QuvConfig.json: not valid JSON at line 1, column 2"},
    {"ABrokenClip", Changed("clips/Pulse.json", "", "["),
     "assets/clips/Pulse.json: not valid JSON at line 1, column 2"},
    {"AClipWithAWordForAFlag", Changed("clips/Pulse.json", "\"loop\": true", "\"loop\": \"yes\""),
     "assets/clips/Pulse.json: loop is a text, not true or false"},
    {"ARigBoneOfNoParent",
     Changed("rigs/cast/miner.json", "\"parent\": \"body\", \"at\": [0, 38]", "\"parent\": \"bodyy\", \"at\": [0, 38]"),
     "assets/rigs/cast/miner.json: bones[4].parent names no bone before it"},
    {"AVersionFileWithAWordForASize", Changed("config/bundleinfo.bytes", "#total_file_size:0", "#total_file_size:lots"),
     "assets/config/bundleinfo.bytes: line 3, total_file_size, is \"lots\", not a whole number"},
    {"APictureWithAViewBoxOfThreeNumbers",
     Changed("art/towers/gun.svg", R"(viewBox="-56 -56 112 112")", R"(viewBox="-56 -56 112")"),
     "assets/art/towers/gun.svg: picture \"Towers/Gun/mount\": viewBox is \"-56 -56 112\", not four numbers: left, "
     "top, width and height"},
    {"APictureABillionUnitsWide",
     Changed("art/towers/gun.svg", R"(viewBox="-56 -56 112 112")", R"(viewBox="-56 -56 1e9 112")"),
     "assets/art/towers/gun.svg: picture \"Towers/Gun/mount\": viewBox \"-56 -56 1e9 112\" at data-scale \"1.5\" "
     "renders 1,500,000,000 by 168 pixels, not from 1 to 4,096 a side"},
    {"ASoundWithAWordForItsTempo", Changed("sounds/failure.sound", "tempo: 120", "tempo: fast"),
     "assets/sounds/failure.sound: line 2, tempo is \" fast\", not a number from 20 to 400"},
    // Saved otherwise than the game reads, or refers outside its file: each is told as what it is.
    {"ATableSavedAsUtf16", SavedAs("tables/Door.csv", "UTF-16"),
     "assets/tables/Door.csv: saved as UTF-16 with a byte-order mark, not as the UTF-8 that the game reads"},
    {"ATextSavedAsUtf16WithoutAMark", SavedAs("text/battle.csv", "UTF-16LE"),
     "assets/text/battle.csv: saved as UTF-16 without a byte-order mark, not as the UTF-8 that the game reads"},
    {"ALanguageTableSavedAsUtf32", SavedAs("config/Localization.txt", "UTF-32"),
     "assets/config/Localization.txt: saved as UTF-32 with a byte-order mark, not as the UTF-8 that the game reads"},
    {"APlanSavedAsUtf16", SavedAs("maps/Map1.txt", "UTF-16"),
     "assets/maps/Map1.txt: saved as UTF-16 with a byte-order mark, not as the UTF-8 that the game reads"},
    {"AClipSavedAsUtf16", SavedAs("clips/Pulse.json", "UTF-16"),
     "assets/clips/Pulse.json: saved as UTF-16 with a byte-order mark, not as the UTF-8 that the game reads"},
    {"ARigSavedAsUtf16WithoutAMark", SavedAs("rigs/cast/miner.json", "UTF-16LE"),
     "assets/rigs/cast/miner.json: saved as UTF-16 without a byte-order mark, not as the UTF-8 that the game reads"},
    {"ATableSeparatedBySemicolons",
     [](const fs::path& a) {
         std::string table = Files::Read(a / "tables/Door.csv");
         // Every comma changes, in the header and in the rows, as when a spreadsheet exports with
         // another separator. The header then reads as a single cell, and the refusal must name
         // the separator instead of a missing column.
         std::ranges::replace(table, ',', ';');
         Files::Write(a / "tables/Door.csv", table);
     },
     "assets/tables/Door.csv: line 1, the header is separated by semicolons ';', not by the commas ',' that the game "
     "reads"},
    {"ATableSeparatedByTabs",
     [](const fs::path& a) {
         std::string table = Files::Read(a / "tables/Door.csv");
         // The same edit with tabs. The refusal spells this separator out as a word, as a tab
         // between quotes would not be seen.
         std::ranges::replace(table, ',', '\t');
         Files::Write(a / "tables/Door.csv", table);
     },
     "assets/tables/Door.csv: line 1, the header is separated by tabs, not by the commas ',' that the game reads"},
    {"AClipWithANumberTooLarge", Changed("clips/HarmShow.json", "[0.55, 0, 48,", "[0.55, 0, 1e999,"),
     "assets/clips/HarmShow.json: objects.Float.move[1][2] is a number too large, past 1.8e308"},
    {"APictureWithAnImageBesideIt",
     Changed("art/towers/gun.svg", R"(<use href="#mount"/></symbol>)", R"(<image href="mount.png"/></symbol>)"),
     "assets/art/towers/gun.svg: picture \"Towers/Gun/mount\": <image> refers to \"mount.png\", outside the sheet, "
     "which draws only what it holds"},
    {"APictureThatUsesAnotherFile",
     Changed("art/towers/gun.svg", R"(<use href="#mount"/></symbol>)", R"(<use href="tiers.svg#mount"/></symbol>)"),
     "assets/art/towers/gun.svg: picture \"Towers/Gun/mount\": <use> refers to \"tiers.svg#mount\", outside the "
     "sheet, which draws only what it holds"},
    {"ASheetWithAFontByUrl",
     Changed("art/towers/gun.svg", "<style>", "<style>@font-face{font-family:Stencil;src:url(/usr/share/fonts/s.ttf)}"),
     "assets/art/towers/gun.svg: <style> refers to \"/usr/share/fonts/s.ttf\", outside the sheet, which draws only "
     "what it holds"},

    // References between files: each names something of its kind.
    {"ARigMisspeltInATable", Changed("tables/Character.csv", "rigs/cast/miner_2.json", "rigs/cast/miner2.json"),
     "assets/tables/Character.csv: line 3, ResSpine names rigs/cast/miner2.json, which is no rig"},
    {"AClipForARig", Changed("tables/Enemy.csv", "rigs/cast/soldier_201.json", "clips/Pulse.json"),
     "assets/tables/Enemy.csv: line 2, ResSpine names clips/Pulse.json, which is no rig"},
    {"ASoundMisspelt", Changed("tables/Sound.csv", "boss_set_out", "boss_set_off"),
     "assets/sounds/boss_set_off.sound: no sound boss_set_off (Assets/Asset/GameComn/Audio/boss_set_off.ogg), the Path "
     "of the row with Id 1001 of tables/Sound.csv, which the boss makes as it sets out"},
    {"ATileTemplateMisspelt", Changed("tables/LevelValue.csv", "Map1Tiles.prefab", "Map1Tile.prefab"),
     "assets/tables/LevelValue.csv: line 2, MapTileAsset names Assets/Asset/Level1/Prefabs/Map1Tile.prefab, which "
     "is no template"},
    {"APoolTemplateMisspelt",
     Changed("config/LightObjectPoolConfig.json", "UIReward_Gem.prefab", "UIReward_Gems.prefab"),
     "assets/config/LightObjectPoolConfig.json: preloadConfigs[0].poolSets[2].assetPath names "
     "Assets/Asset/ComnRes/Prefab/UIReward_Gems.prefab, which is no template"},
    {"ARigExtendingNoRig",
     Changed("rigs/cast/boss_101.json", "\"extends\": \"boss.json\"", "\"extends\": \"bos.json\""),
     "assets/rigs/cast/boss_101.json: extends \"rigs/cast/bos.json\", which is no rig"},
    {"AWaveOfNoZombieKind", Changed("tables/LevelEnemy.csv", "\n4,1,202,8,2,100\n", "\n4,1,209,8,2,100\n"),
     "assets/tables/LevelEnemy.csv: line 5, EnemyId 209 is no zombie kind: neither the Enemy table nor the Zombie "
     "table has a row with Enemy_id 209"},
    {"ARigPictureMisspelt", Changed("rigs/cast/miner.json", "/Cast/Shared/shadow", "/Cast/Shared/shadows"),
     "assets/rigs/cast/miner.json: slots[0].picture names the picture Assets/Asset/Cast/Shared/shadows.png, which is "
     "no picture"},
    {"AThemePictureRenamed",
     Changed("art/maps/town.svg", "data-key=\"Maps/town/ground\"", "data-key=\"Maps/town/grounds\""),
     "assets/art/maps/town.svg: no picture ground (Assets/Asset/Maps/town/ground.png), which the map tiles as its "
     "ground"},
    {"AMinimapPictureMisspelt",
     Changed("tables/Room.csv", "1,1,1,Assets/Asset/GameComn/Sprites/minimap_room.png",
             "1,1,1,Assets/Asset/GameComn/Sprites/minimap.png"),
     "assets/tables/Room.csv: line 2, RoomPath has no picture Assets/Asset/GameComn/Sprites/minimap.png"},
    {"ARoomWithoutItsRow", Changed("tables/Room.csv", "6,1,6," + RoomRow, ""),
     "assets/tables/Room.csv: map 1 has no row for Room6 of maps/Map1.txt"},
    {"ARowOfNoRoom", Changed("tables/Room.csv", "6,1,6," + RoomRow, "6,1,6," + RoomRow + "99,1,12," + RoomRow),
     "assets/tables/Room.csv: line 8, Room12 is no room of maps/Map1.txt"},
    {"AGuideToNoRoom", Changed("maps/Map1.txt", "guide Room3", "guide Room12"),
     "assets/maps/Map1.txt: line 5, guide \"Room12\" names no room of the grid, which has Room1 to Room6"},
    {"AMapWithoutItsPlan", Changed("maps/Map5.txt", "", std::nullopt),
     "assets/tables/LevelValue.csv: line 6, LevelId 5 has no plan maps/Map5.txt"},
    {"AMapOfNoMap", Changed("tables/LevelBuilding.csv", "\n2,1,102,", "\n2,9,102,"),
     "assets/tables/LevelBuilding.csv: line 3, LevelId 9 is no map of the LevelValue table"},
    {"ATowerOfNoKind", Changed("tables/LevelBuilding.csv", "\n2,1,102,", "\n2,1,999,"),
     "assets/tables/LevelBuilding.csv: line 3, BuildingId 999 is no tower of the Building table"},
    {"ATowerLostFromTheBuildingTable", Changed("tables/Building.csv", "11,301,Gun\n", ""),
     "assets/tables/Building.csv: no row has BuildingId 301, a tower that map 1 offers "
     "(assets/tables/LevelBuilding.csv "
     "line 12)"},
    {"AMapLostFromTheLevelValueTable",
     Changed("tables/LevelValue.csv", "5,5,250,50,400,120,480,Assets/Asset/Level5/Prefabs/Map5Tiles.prefab\n", ""),
     "assets/tables/LevelValue.csv: no row has LevelId 5, the map of assets/maps/Map5.txt, which "
     "assets/tables/LevelBuilding.csv line 58 refers to"},
    {"ASoldierWithoutItsRow", Changed("tables/Enemy.csv", "1,201,1,rigs/cast/soldier_201.json\n", ""),
     "assets/tables/Enemy.csv: no row has Enemy_id 201, a soldier of the waves of map 1 (assets/tables/LevelEnemy.csv "
     "line 3)"},
    {"ASoldierWithoutALevel", Changed("tables/Zombie.csv", "61,201,2,1,33,3,2,4\n", ""),
     "assets/tables/Zombie.csv: no row has Enemy_id 201 at Level_id 2, which the soldiers of map 1 "
     "(assets/tables/LevelEnemy.csv line 3) need at level 2 of its boss"},

    // Names resolved as play resolves them: a clip's objects in what plays it, a rig's slots and what they show, a
    // room with what its map asks of it; a setting given once; a reference named by the row that makes it.
    {"AClipObjectMisspelt", Changed("clips/HarmShow.json", "\"Float/Label\"", "\"Float/Lable\""),
     "assets/clips/HarmShow.json: objects \"Float/Lable\" is no object of the template HarmCount, which plays the "
     "clip"},
    {"AClipObjectOfNothing", Changed("clips/Pulse.json", "{\"\": {", "{\"Nope/Icon\": {"),
     "assets/clips/Pulse.json: objects \"Nope/Icon\" is no object below BossHealing of the template UIGame, which "
     "plays the clip there"},
    {"ARigSlotMisspeltInAnAnimation", Changed("rigs/towers/gun.json", "\"slots\": {\"flash\"", "\"slots\": {\"flsh\""),
     "assets/rigs/towers/gun.json: animations.fire.slots.flsh is no slot of this rig"},
    {"ARigShowingNoAttachmentOfItsSlot", Changed("rigs/towers/gun.json", "[0, \"flash\"]", "[0, \"flsh\"]"),
     "assets/rigs/towers/gun.json: animations.fire.slots.flash.show[0] shows \"flsh\", which is no attachment of "
     "the slot flash"},
    {"ABackDoorWalledUp", Changed("maps/Map2.txt", "# 3 M M 3 3 3 B =", "# 3 M M 3 3 3 # ="),
     "assets/maps/Map2.txt: line 24, Room3 has no back door 'B', which every room of map 2 has onto its yard"},
    {"ABackDoorOnAMapWithoutThem",
     Changed("maps/Map1.txt", "X X . . # # # # # # # . = .", "X X . . # # B # # # # . = ."),
     "assets/maps/Map1.txt: line 14, Room1 has a back door 'B', which only the rooms of map 2 have"},
    {"APlanSettingGivenTwice", Changed("maps/Map1.txt", "guide Room3\n", "guide Room3\nguide Room2\n"),
     "assets/maps/Map1.txt: line 6, guide is written twice, first at line 5"},
    {"AMineMovedOutOfItsRoom",
     [](const fs::path& a) {
         // The mine covers two lines of the grid with the same text. Each pass changes the first
         // line that still has it, so the second pass finds the second line. Both halves move two
         // cells outside the wall of Room1, and the cells they leave become floor.
         for (int row = 0; row < 2; ++row)
             Replace(a / "maps/Map1.txt", "X X . . # 1 M M 1 1 #", "X X M M # 1 1 1 1 1 #");
     },
     "assets/maps/Map1.txt: line 15, no mine 'M' touches the floor of Room1, though its digging tower stands on one"},
    {"ABossOfNoZombieRow", Changed("tables/LevelEnemy.csv", "\n20,3,103,", "\n20,3,199,"),
     "assets/tables/LevelEnemy.csv: line 21, EnemyId 199 has no row of the Zombie table at Level_id 1, the boss of map "
     "3"},

    // What the game itself asks for, by name or by an id of the tables.
    {"AClipTheGamePlaysRemoved", Changed("clips/SlowSpin.json", "", std::nullopt),
     "assets/clips/SlowSpin.json: there is no such file, which the game's AirDropDesPanel asks for"},
    {"AMenuPictureRenamed",
     Changed("art/menu/menu.svg", "data-key=\"Menu/Sprites/UIMain/tab_lit\"",
             "data-key=\"Menu/Sprites/UIMain/tab_lite\""),
     "assets/art/menu/menu.svg: no picture tab_lit (Assets/Asset/Menu/Sprites/UIMain/tab_lit.png), which the game's "
     "UIMain asks for"},
    {"AMenuTermRemoved", Changed("text/menus.csv", "Menu/tab_map,Battle,战斗\n", ""),
     "assets/text/menus.csv: no text for the term Menu/tab_map, which the menu's tab shows below its picture"},
    {"AMapPictureRenamed",
     Changed("art/menu/maps.svg", "data-key=\"Menu/Sprites/UIMap/map_1\"", "data-key=\"Menu/Sprites/UIMap/map_one\""),
     "assets/art/menu/maps.svg: no picture map_1 (Assets/Asset/Menu/Sprites/UIMap/map_1.png), which the map page "
     "shows of a map"},
    {"ATowerPictureRenamedInItsSheet",
     Changed("art/towers/props.svg", "data-key=\"ComnRes/Building/Props/props_203\"",
             "data-key=\"ComnRes/Building/Props/props_fridge\""),
     "assets/art/towers/props.svg: no picture props_203 (Assets/Asset/ComnRes/Building/Props/props_203.png), which a "
     "tower of the Props table shows"},
    {"ATalentTagRenamed",
     Changed("art/menu/talents.svg", "data-key=\"Menu/Sprites/UITalent/upgrade_icon\"",
             "data-key=\"Menu/Sprites/UITalent/upgrade\""),
     "assets/art/menu/talents.svg: no picture upgrade_icon (Assets/Asset/Menu/Sprites/UITalent/upgrade_icon.png), "
     "which the talent page shows beside a tower for a kind of talent"},
    {"ASoundRowRemoved", Changed("tables/Sound.csv", "3001,menu_music,0.7,1\n", ""),
     "assets/tables/Sound.csv: there is no row with Id 3001, which the menu plays as its music"},

    // What play needs of the tables and plans together.
    {"AWaveAtTheStartOfTheMatch", Changed("tables/LevelEnemy.csv", "\n2,1,201,8,3,50\n", "\n2,1,201,8,3,0\n"),
     "assets/tables/LevelEnemy.csv: line 3, Interval is 0, before the first second of the match that the waves are "
     "counted from, so the wave never comes"},
    {"AWaveAtTheEndOfTheMatch", Changed("tables/LevelEnemy.csv", "\n7,1,201,8,5,200\n", "\n7,1,201,8,5,240\n"),
     "assets/tables/LevelEnemy.csv: line 8, Interval 240 is at or past the Duration 240 of map 1 "
     "(assets/tables/LevelValue.csv line 2), so the wave never comes"},
    {"AWaveTooLargeForThePathsToADoor", Changed("tables/LevelEnemy.csv", "\n7,1,201,8,5,200\n", "\n7,1,201,8,12,200\n"),
     "assets/tables/LevelEnemy.csv: lines 8, 9, the wave of map 1 at second 200 sends 16 soldiers to each room, more "
     "than the 15 that the paths to a door hold"},
    {"ARowOfAWaveTooLarge", Changed("tables/LevelEnemy.csv", "\n2,1,201,8,3,50\n", "\n2,1,201,8,16,50\n"),
     "assets/tables/LevelEnemy.csv: line 3, MaxNumberPer is 16, not a whole number from 0 to 15"},
    {"AGunLevelAskingForAGeneratorPastTheMap",
     Changed("tables/Gun.csv", "\n8,301,8,Gun,27,54,0,650,45,781,43,2,", "\n8,301,8,Gun,27,54,0,650,45,781,43,5,"),
     "assets/tables/Gun.csv: line 9, Upgrade asks for level 5 of BuildingId 102, past the MaxClass 4 that map 1 "
     "allows it (assets/tables/LevelBuilding.csv line 3), so level 8 of BuildingId 301, which map 1 offers, can never "
     "be bought there"},
    {"AGunLevelAskingForAGeneratorThatTheMapDoesNotOffer",
     Changed("tables/LevelBuilding.csv", "\n2,1,102,4,3\n", "\n2,1,102,4,0\n"),
     "assets/tables/Gun.csv: line 6, Upgrade asks for level 1 of BuildingId 102, which map 1 does not offer "
     "(assets/tables/LevelBuilding.csv line 3, MaxNumber 0), so level 5 of BuildingId 301, which map 1 offers, can "
     "never be bought there"},
    {"ADiggingLevelAskingForADoorPastTheMap",
     Changed("tables/Production.csv", "\n8,101,8,76,Gold Seam,900,10,1,0,8,", "\n8,101,8,76,Gold Seam,900,10,1,0,10,"),
     "assets/tables/Production.csv: line 9, Upgrade asks for level 10 of BuildingId 201, past the MaxClass 9 that "
     "map 1 allows it (assets/tables/LevelBuilding.csv line 8), so level 8 of BuildingId 101, which map 1 offers, can "
     "never be bought there"},
    {"AMapThatOffersNoTower",
     [](const fs::path& a) {
         // Every tower of map 1 but the door and the digging tower, which stand in every room, down to none.
         std::istringstream table(Files::Read(a / "tables/LevelBuilding.csv"));
         // The table is put together anew line by line, since the edit depends on the cells of
         // each row and not on one fixed text.
         std::string edited;
         // getline drops the line end, and it is put back when the line is added, so rows that are
         // not edited come out as they were.
         for (std::string line; std::getline(table, line);) {
             // Id,LevelId,BuildingId,MaxClass,MaxNumber
             const std::string map = line.substr(line.find(',') + 1, 2);
             // The commas on both sides tie the numbers to whole cells: ",1,101," is map 1 with
             // tower 101, and does not fit a tower 1010 or a map 11.
             const bool ownTower = line.find(",1,101,") != line.npos || line.find(",1,201,") != line.npos;
             // The map is compared with its comma, so that map 10 would not pass for map 1. For
             // "2,1,102,4,3" the text up to the last comma, "2,1,102,4,", is kept and a 0 added.
             // The header gives "Le" as its map and passes unchanged.
             if (map == "1," && !ownTower) line = line.substr(0, line.rfind(',') + 1) + "0";
             edited += line + '\n';
         }
         Files::Write(a / "tables/LevelBuilding.csv", edited);
     },
     "assets/tables/LevelBuilding.csv: map 1 has no row of a tower with a MaxNumber above 0, so no tower can be built "
     "there"},
    {"AMapWithWavesAndNoBurrow",
     [](const fs::path& a) {
         std::string plan = Files::Read(a / "maps/Map1.txt");
         // The search finds the space before the sign, so the burrow is at at + 1: in "X X S" the
         // space is at 3 and the S at 4. Each pass removes one match, which ends the loop. One
         // sign replaces another, so the lines keep their width.
         for (std::size_t at; (at = plan.find(" S")) != std::string::npos;) plan[at + 1] = '.';
         Files::Write(a / "maps/Map1.txt", plan);
     },
     "assets/maps/Map1.txt: the grid has no burrow 'S', from which the soldiers of map 1 "
     "(assets/tables/LevelEnemy.csv line 3) come"},
    {"ARoomWithItsOnlyBurrowAtItsDoor",
     [](const fs::path& a) {
         // One burrow left, in the west, too near Room4's door for its soldiers to come from.
         std::istringstream plan(Files::Read(a / "maps/Map1.txt"));
         // As with the table above, the plan is rebuilt line by line, because which burrow stays
         // depends on the line it is in.
         std::string edited;
         for (std::string line; std::getline(plan, line);) {
             // In a line that starts with "X X S . . o" the first S is at index 4 and stays. For
             // every other line the value is npos, which no index equals, so all its burrows go.
             const std::size_t kept = line.starts_with("X X S . . o") ? 4 : line.npos;
             // Each burrow but the kept one becomes open ground in place. The grid keeps its
             // shape, so the refusal can only be about the burrows.
             for (std::size_t at = 0; at < line.size(); ++at)
                 if (line[at] == 'S' && at != kept) line[at] = '.';
             edited += line + '\n';
         }
         Files::Write(a / "maps/Map1.txt", edited);
     },
     "assets/maps/Map1.txt: Room4 has no burrow 'S' but those right at its door, so the soldiers of map 1 "
     "(assets/tables/LevelEnemy.csv line 3) never come to it"},
    {"AMapWithFewerRoomsThanMiners",
     [](const fs::path& a) {
         std::string plan = Files::Read(a / "maps/Map1.txt");
         // Every cell of Room6 turns into open ground, which leaves Room1 to Room5 without a gap
         // in their numbers. A room taken from the middle would be refused for the gap instead.
         std::ranges::replace(plan, '6', '.');
         Files::Write(a / "maps/Map1.txt", plan);
         // The room's row has to go with it. Left in, it would be a second mistake, a row for a
         // room that the plan does not have, and the test means to show the count of rooms alone.
         Replace(a / "tables/Room.csv", "6,1,6," + RoomRow, "");
     },
     "assets/maps/Map1.txt: the grid has 5 rooms, fewer than the 6 miners of a match, who need one each"},
    {"AGunRowOfNoGunKind", Changed("tables/Gun.csv", "\n2,301,2,", "\n2,309,2,"),
     "assets/tables/Gun.csv: line 3, BuildingId 309 is no tower kind of this table, which holds 301, 303 and 304"},

    // Plans.
    {"APlanWithAnEmptyLineInItsGrid", Changed("maps/Map1.txt", "X X X X\nX X X X", "X X X X\n\nX X X X"),
     "assets/maps/Map1.txt: line 8 is empty, not a line of the grid; empty lines may only follow its last line"},
    {"APlanWithARoomWithoutADoor", Changed("maps/Map1.txt", "# # # # D # #", "# # # # # # #"),
     "assets/maps/Map1.txt: line 15, Room1 has 0 doors 'D' in its top or bottom wall, not one"},
    {"APlanWithAGapInItsRooms",
     [](const fs::path& a) {
         std::string plan = Files::Read(a / "maps/Map1.txt");
         // Room6 becomes Room7 with all its cells, so the grid still has six rooms and the number
         // 6 is what is missing.
         std::ranges::replace(plan, '6', '7');
         Files::Write(a / "maps/Map1.txt", plan);
     },
     "assets/maps/Map1.txt: the grid has no cell '6' of Room6, though it has Room7: rooms are numbered from 1 without "
     "a "
     "gap"},
    {"APlanWiderThanTheGameTakes",
     [](const fs::path& a) {
         // The first map's 36 signs a line and 46 more of the wilds, after the settings and their empty line.
         std::istringstream plan(Files::Read(a / "maps/Map1.txt"));
         // The wider plan is gathered here in full before the file is written, as the same file is
         // being read from.
         std::string wider;
         bool grid = false;
         for (std::string line; std::getline(plan, line);) {
             wider += line;
             // All the new signs go on the right, two characters each as in the rest of the grid.
             // 36 + 46 makes 82 signs, and as the grid is laid around its middle, the first one
             // lands at -41, one past the limit of -40. Empty lines stay empty, since they are
             // allowed after the last line of the grid.
             for (int sign = 0; grid && !line.empty() && sign < 46; ++sign) wider += " X";
             wider += '\n';
             // The flag is set after the line has been handled, so neither the settings nor the
             // empty line that ends them is widened; the grid begins with the line that follows.
             grid = grid || line.empty();
         }
         Files::Write(a / "maps/Map1.txt", wider);
     },
     "assets/maps/Map1.txt: not saved, as it makes a map that the game refuses: tiles.Wilds.tiles holds the cell "
     "\"-41,-18\", not one from -40 to 40 on both axes"},
    {"APlanWithoutItsMap", [](const fs::path& a) { fs::copy_file(a / "maps/Map1.txt", a / "maps/Map6.txt"); },
     "assets/maps/Map6.txt: the LevelValue table has no row with LevelId 6"},
    // The places of the texts.
    {"APlaceGap", Changed("text/battle.csv", "level {0}!", "level {1}!"),
     "assets/text/battle.csv: line 2, the English text of Game/boss_upgrade_hint has no place {0} below its {1}: "
     "the places are numbered from {0} without a gap"},
    {"PlacesThatDifferByLanguage", Changed("text/battle.csv", "升到了{0}级", "升到了级"),
     "assets/text/battle.csv: line 2, Game/boss_upgrade_hint has 1 place in English and 0 in Chinese, not the same"},
    {"ATermWithoutThePlaceTheGameFills",
     Changed("text/menus.csv", "Videos left today: {0},今日剩余次数：{0}", "Videos left today,今日剩余次数"),
     "assets/text/menus.csv: line 29, the English text of Store/free_count has 0 places, not the 1 that the game "
     "fills in, which the store says, with the videos left to watch today"},
    {"ATowerTextWithAPlaceTooMany",
     Changed("text/devices.csv", "Makes {0} power a second.,每秒产生{0}点电能。",
             "Makes {0} power in {1}.,{1}秒产生{0}点电能。"),
     "assets/text/devices.csv: line 10, the English text of Device/102/Desc has 2 places, not the 1 that the game "
     "fills in, which describes the power that a generator makes"},
    {"ATowerTextMissing",
     Changed("text/devices.csv", "Device/102/Desc,Makes {0} power a second.,每秒产生{0}点电能。\n", ""),
     "assets/text/devices.csv: no text for the term Device/102/Desc, which describes the tower kind in its panels"},

    // Numbers where play holds, and the rows that the game looks up by a level.
    {"AMatchOfNoLength", Changed("tables/LevelValue.csv", "1,1,60,15,100,30,240,", "1,1,60,15,100,30,0,"),
     "assets/tables/LevelValue.csv: line 2, Duration is 0, not a whole number from 1 to 86,400"},
    {"AMatchLengthThatOverflows",
     Changed("tables/LevelValue.csv", "1,1,60,15,100,30,240,", "1,1,60,15,100,30,-2147483648,"),
     "assets/tables/LevelValue.csv: line 2, Duration is -2147483648, not a whole number from 1 to 86,400"},
    {"AGunThatReachesPastEveryMap", Changed("tables/Gun.csv", "1,301,1,Gun,2,40,", "1,301,1,Gun,2,40000,"),
     "assets/tables/Gun.csv: line 2, Distance is 40000, not a whole number from 0 to 1,000"},
    {"ATowerLevelTakenOut", Changed("tables/Gun.csv", "2,301,2,Gun,3,42,0,16,0,13,0,0,,gun_2\n", ""),
     "assets/tables/Gun.csv: the levels of BuildingId 301 run 1, 3, ...: level 2 is missing, which map 1 allows "
     "(assets/tables/LevelBuilding.csv line 12, MaxClass 8)"},
    {"APlayerLevelTakenOut", Changed("tables/characterlevel.csv", "\n3,130,30\n", "\n"),
     "assets/tables/characterlevel.csv: the player levels in Id run 1, 2, 4, ...: level 3 is missing, so a player "
     "passes it without its experience or its gems"},
    {"ATalentPastTheHighestPlayerLevel", Changed("tables/Talent.csv", "\n2,2,5|55,", "\n2,21,5|55,"),
     "assets/tables/Talent.csv: line 3, LevelId 21 is past the highest player level, 20 of "
     "assets/tables/characterlevel.csv, so its talents never open, nor any after them"},
    {"ABossLevelTakenOut", Changed("tables/Zombie.csv", "3,101,3,11,870,14,1,6\n", ""),
     "assets/tables/Zombie.csv: the levels of Enemy_id 101 run 1, 2, 4, ...: level 3 is missing, so the boss of "
     "map 1 (assets/tables/LevelEnemy.csv line 2) stops at level 2 and never reaches 8"},
};

// The fixture has no state of its own and serves to give each test its Row through GetParam.
class RefusedEdit : public testing::TestWithParam<Row> {};

// Runs once for each row of Refused. The order matters: the digests are taken first, then the edit
// is made, then the build runs, so that a difference at the end can come from nothing but the edit
// and the refused build.
TEST_P(RefusedEdit, StopsTheBuildWithItsLineAndLeavesTheResourcesAsTheyWere) {
    // Each row gets a new Workshop, so edits do not add up and the tests can run in any order or
    // alone.
    Workshop workshop;
    // The list covers names and contents of all the files in the resources, not just the rendered
    // ones under Assets as in the test above, because a refused build must leave the tables, texts
    // and plans alone as well.
    const std::string before = workshop.Run("cd resources && find . -type f | sort | xargs sha1sum").out;
    // An edit that does not find what it changes throws here and fails the test before the build.
    GetParam().edit(workshop.Assets());
    const Outcome built = workshop.Build();
    // The status must be exactly 1, the build's own way to refuse. A crash or a missing program
    // ends with another status and does not pass for a refusal.
    EXPECT_EQ(built.status, 1);
    // The whole error output is compared, so a second message, a warning or a missing line end
    // fails the test too. Rewording a message in the content steps means changing its row here.
    EXPECT_EQ(built.errors, GetParam().refusal + "\n");
    // The same command as before the edit: a file that the build wrote, removed or left half
    // finished before it stopped would change the text.
    EXPECT_EQ(workshop.Run("cd resources && find . -type f | sort | xargs sha1sum").out, before);
}

// The row's name ends the name of its test, so that one edit can be run by a filter such as
// *AStrayFileBesideTheTables. GoogleTest takes only letters, digits and underscores there and
// refuses a name used twice.
INSTANTIATE_TEST_SUITE_P(AuthoringEdits, RefusedEdit, testing::ValuesIn(Refused),
                         [](const auto& row) { return row.param.name; });

// The game started on what a failed build left plays the content from before the edit, not the refused plan: a
// room without a door would hold the match up before it starts.
TEST(AuthoringEdits, AFailedBuildLeavesTheGameNothingRefusedToPlay) {
    Workshop workshop;
    // Changed returns an edit, which is called at once on this workshop. It walls up the door of
    // Room1, the same change as in the row APlanWithARoomWithoutADoor.
    Changed("maps/Map1.txt", "# # # # D # #", "# # # # # # #")(workshop.Assets());
    // The rest has a meaning only after a refused build, so the test stops here if the build went
    // through.
    ASSERT_EQ(workshop.Build().status, 1);
    // The first folder is the shipped one to compare with, and the second is what the refused
    // build left in the workshop.
    const auto lines = PlayAll({buildFolder / "resources", workshop.Resources()});
    // Index 1 of the plays is the match of map 1, whose plan was edited. It must have run to its
    // end, which equal lines alone would not prove if both folders failed alike.
    EXPECT_THAT(lines[1][1], testing::StartsWith("0 -> {"));
    // The other plays are compared too, so nothing of the edit may show in the menus' round or on
    // another map either.
    EXPECT_EQ(lines[1], lines[0]);
}

}  // namespace
}  // namespace game
