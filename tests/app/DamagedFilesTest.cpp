// The whole game against damaged files: every kind of file the player keeps and the game ships, cut, garbled,
// nested, huge, wrongly typed and out of range, one at a time. Each case starts the real test driver on a fresh
// data folder, and the game must either start and play a match, changing no file it did not mean to, or refuse
// with one line that names the file. A crash, a sanitizer's report or a hang fails the case. Every kind is cut and
// nested; the other damages go round the kinds, two each, so that each meets many kinds without the whole product.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <thread>

#include "core/files/EncryptionTool.h"
#include "core/saves/SaveDataMgr.h"
#include "engine/system/Files.h"
#include "engine/system/TempFolder.h"
#include "support/LibraryText.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

const fs::path buildFolder = fs::read_symlink("/proc/self/exe").parent_path();
const fs::path resources = buildFolder / "resources";
const std::string playtest = (buildFolder / "playtest").string();

// Long enough for a slow start under the sanitizers on a busy machine; a run past it is a hang.
constexpr int SecondsARun = 60;
constexpr int Workers = 4;
// Room for a long path and a reason.
constexpr std::size_t LongestLine = 1000;
constexpr int Depth = 100'000;
constexpr std::size_t HugeBytes = 50 << 20;

// Into a match on map 1 and a few seconds of it. Nothing here fails by itself: a match that cannot start shows in
// the screens of the report, and any error in the log makes the driver exit with 1.
constexpr const char* PlayScript =
    "until UIMain 30\ntap UIMain/Start\nuntil UIGameMatching\ntap UIGameMatching/Start\nwait 4\n";
// The profile of a player past the guide.
constexpr const char* ProfileScript = "prepare 1\nuntil UIMain\nwait 1\n";

enum class Damage { Cut, Garbled, Nested, Huge, WrongTypes, OutOfRange };
struct Harm {
    Damage damage;
    const char* name;
    const char* number = "";  // what stands for every number, out of range
};
constexpr Harm Cut{Damage::Cut, "cut in half"};
constexpr Harm Nested{Damage::Nested, "nested 100,000 deep"};
// Each kind takes these two, and two of the rest in turn; all of them with BRENNOCK_EVERY_DAMAGE=1.
constexpr Harm TheRest[] = {{Damage::Garbled, "garbled"},
                            {Damage::Huge, "50 MB"},
                            {Damage::WrongTypes, "wrongly typed"},
                            {Damage::OutOfRange, "2^63 for numbers", "9223372036854775808"},
                            {Damage::OutOfRange, "-1 for numbers", "-1"},
                            {Damage::OutOfRange, "1e308 for numbers", "1e308"},
                            {Damage::OutOfRange, "1.5 for numbers", "1.5"}};
constexpr int TakenOfTheRest = 2;

enum class Format { Json, Csv, Text };
// How the file is kept: as it is, as a save record, or as a map file.
enum class Cipher { None, SaveRecord, Map };
enum class Place { DataFolder, SettingsFile, Resources };

struct Kind {
    std::string file;  // in its place; for the settings file, its name beside the data folder
    Place place;
    Format format;
    Cipher cipher = Cipher::None;
};

std::string Repeat(std::string_view text, std::size_t times) {
    std::string repeated;
    repeated.reserve(text.size() * times);
    for (std::size_t i = 0; i < times; ++i) repeated += text;
    return repeated;
}

const std::string nesting = Repeat("[", Depth) + Repeat("]", Depth);

bool IsNumber(const std::string& word) {
    static const std::regex number("-?[0-9]+(\\.[0-9]+)?");
    return std::regex_match(word, number);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Each scalar turned by `turn`, in shipped files of a bounded depth.
void Turn(Json& json, const std::function<void(Json&)>& turn) {
    if (json.is_structured()) {
        for (Json& member : json) Turn(member, turn);
    } else {
        turn(json);
    }
}

// A member or element put first in the outermost object or array.
std::string WithFirst(const std::string& text, const std::string& member, const std::string& value) {
    const std::size_t open = text.find_first_of("{[");
    if (open == text.npos) return value;
    const bool object = text[open] == '{';
    const bool empty = text.find_first_not_of(" \t\r\n", open + 1) == text.find_first_of("}]", open + 1);
    return text.substr(0, open + 1) + (object ? "\"" + member + "\":" : "") + value + (empty ? "" : ",") +
           text.substr(open + 1);
}

std::string DamagedJson(const std::string& text, const Harm& harm) {
    if (harm.damage == Damage::Nested) return WithFirst(text, "deep", nesting);
    if (harm.damage == Damage::Huge) return WithFirst(text, "huge", "\"" + std::string(HugeBytes, 'x') + "\"");
    Json json = Json::parse(text);
    bool turned = false;
    if (harm.damage == Damage::WrongTypes) {
        Turn(json, [&](Json& value) {
            turned = true;
            if (value.is_number()) {
                value = value.dump();
            } else if (value.is_string()) {
                value = 7;
            } else if (value.is_boolean()) {
                value = value.get<bool>() ? "yes" : "no";
            } else {
                turned = false;
            }
        });
        return turned ? json.dump(2) : text;
    }
    // Written as text, so that each stands as it would in a damaged file.
    constexpr const char* Marker = "@number@";
    Turn(json, [&](Json& value) {
        if (!value.is_number()) return;
        value = Marker;
        turned = true;
    });
    if (!turned) return text;
    return std::regex_replace(json.dump(2), std::regex(std::string("\"") + Marker + "\""), harm.number);
}

// Tables and texts: commas between cells, the first line a header, the first cell an id.
std::string DamagedLines(const std::string& text, const Harm& harm, char separator) {
    std::vector<std::string> lines = Lines(text);
    if (lines.size() < 2) return text;
    const auto cells = [&](const std::string& line) {
        std::vector<std::string> split(1);
        for (const char c : line) {
            if (c == separator) {
                split.emplace_back();
            } else {
                split.back().push_back(c);
            }
        }
        return split;
    };
    const auto join = [&](const std::vector<std::string>& split) {
        std::string line;
        for (std::size_t i = 0; i < split.size(); ++i) line += (i ? std::string(1, separator) : "") + split[i];
        return line;
    };
    if (harm.damage == Damage::Nested) {
        std::vector<std::string> row = cells(lines[1]);
        row.resize(std::max<std::size_t>(row.size(), 2));
        row[1] = nesting;
        lines[1] = join(row);
    } else if (harm.damage == Damage::Huge) {
        // The last line again and again, each with an id of its own where it starts with one.
        std::vector<std::string> row = cells(lines.back());
        const bool numbered = !row.empty() && IsNumber(row[0]);
        std::string more;
        for (long id = 1'000'000; more.size() < HugeBytes; ++id) {
            if (numbered) row[0] = std::to_string(id);
            more += join(row) + "\n";
        }
        return Joined(lines) + more;
    } else {
        const std::string number = harm.damage == Damage::WrongTypes ? "abc" : harm.number;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            std::vector<std::string> row = cells(lines[i]);
            for (std::size_t cell = 1; cell < row.size(); ++cell) {
                if (IsNumber(row[cell])) row[cell] = number;
            }
            lines[i] = join(row);
        }
    }
    return Joined(lines);
}

std::string Garbled(std::string text) {
    constexpr std::string_view Noise("\0\xff{\"\n,", 6);
    for (int part = 1; part < 9; ++part) text.replace(text.size() * part / 9, Noise.size(), Noise);
    return text;
}

// The names by which a refusal may point into the file: its members at any depth, a table's columns, the first
// word of a plan's setting lines, or a line of its grid.
std::set<std::string> MemberNames(const std::string& text, Format format) {
    std::set<std::string> names;
    if (format == Format::Json) {
        std::vector<Json> open{Json::parse(text, nullptr, false)};
        while (!open.empty()) {
            const Json json = std::move(open.back());
            open.pop_back();
            if (json.is_object()) {
                for (const auto& [key, member] : json.items()) names.insert(key);
            }
            if (json.is_structured()) {
                for (const Json& member : json) open.push_back(member);
            }
        }
        return names;
    }
    const std::vector<std::string> lines = Lines(text);
    if (format == Format::Csv) {
        if (lines.empty()) return names;
        std::string cell;
        for (const char c : lines.front() + ",") {
            if (c == ',') {
                if (!cell.empty()) names.insert(cell);
                cell.clear();
            } else if (c != '\r') {
                cell.push_back(c);
            }
        }
        return names;
    }
    names.insert("line ");
    for (const std::string& line : lines) {
        if (line.find(' ') == line.npos) continue;
        names.insert(line.substr(0, line.find(' ')));
    }
    return names;
}

// Damage to what a member holds, which a refusal must then point to.
bool InAMember(const Harm& harm) {
    return harm.damage == Damage::WrongTypes || harm.damage == Damage::OutOfRange;
}

struct Keys {
    std::string save, data;
};

std::string Opened(const std::string& stored, Cipher cipher, const Keys& keys) {
    if (cipher == Cipher::SaveRecord) return SaveDataMgr::AesDecrypt(stored.substr(1), keys.save);
    if (cipher == Cipher::Map) return EncryptionTool::DecryptString(stored, keys.data);
    return stored;
}

std::string Closed(const std::string& text, Cipher cipher, const Keys& keys) {
    if (cipher == Cipher::SaveRecord) return "1" + SaveDataMgr::AesEncrypt(text, keys.save);
    if (cipher == Cipher::Map) return EncryptionTool::EncryptString(text, keys.data);
    return text;
}

// The file as damage leaves it: a cut is of the file on the disk, the rest lands inside any cipher.
std::string Damaged(const std::string& stored, const Kind& kind, const Harm& harm, const Keys& keys) {
    if (harm.damage == Damage::Cut) {
        std::string cut = stored.substr(0, stored.size() / 2);
        // A table or file of texts cut at a line end, or inside the last cell of a line, is a shorter file of whole
        // lines, which the game reads as it reads one written so: a last line needs no line end. The cut is made
        // before the last cell of that line instead, which leaves the line short.
        if (kind.format == Format::Csv && kind.cipher == Cipher::None) {
            while (cut.ends_with('\n') || cut.ends_with('\r')) cut.pop_back();
            const std::size_t line = cut.rfind('\n') == cut.npos ? 0 : cut.rfind('\n') + 1;
            if (const std::size_t comma = cut.rfind(','); comma != cut.npos && comma >= line) cut.resize(comma);
        }
        return cut;
    }
    const std::string text = Opened(stored, kind.cipher, keys);
    std::string damaged;
    if (harm.damage == Damage::Garbled) {
        damaged = Garbled(text);
    } else if (kind.format == Format::Json) {
        damaged = DamagedJson(text, harm);
    } else {
        damaged = DamagedLines(text, harm, kind.format == Format::Csv ? ',' : ' ');
    }
    return damaged == text ? stored : Closed(damaged, kind.cipher, keys);
}

void Write(const fs::path& file, const std::string& content) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

// The folder's tree made anew, each file a link to the original.
void LinkTree(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        const fs::path made = to / fs::relative(entry.path(), from);
        if (entry.is_directory()) {
            fs::create_directory(made);
        } else {
            fs::create_symlink(entry.path(), made);
        }
    }
}

std::map<std::string, std::string> FilesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().filename() == "brennock.log") continue;
        files[fs::relative(entry.path(), folder).string()] = engine::Files::Read(entry.path());
    }
    return files;
}

std::set<std::string> Changed(const std::map<std::string, std::string>& before,
                              const std::map<std::string, std::string>& after) {
    std::set<std::string> changed;
    for (const auto& [file, content] : before) {
        if (!after.contains(file) || after.at(file) != content) changed.insert(file);
    }
    for (const auto& [file, content] : after) {
        if (!before.contains(file)) changed.insert(file);
    }
    return changed;
}

std::string Shortened(const std::string& text) {
    std::string lines;
    for (const std::string& line : Lines(text)) {
        if (Lines(lines).size() == 4) return lines + "...";
        lines += (line.size() > 300 ? line.substr(0, 300) + "..." : line) + "\n";
    }
    return lines;
}

struct Outcome {
    int status;  // -1: ended by a signal
    std::string out, errors;
    std::set<std::string> changed;
    bool sourceChanged = false;
};

class DamagedFilesTest : public testing::Test {
protected:
    void SetUp() override {
        const Json settings = Json::parse(engine::Files::Read(resources / "settings.json"));
        keys = {settings["save_key"], settings["data_key"]};
        const fs::path script = folder / "profile.play";
        Write(script, ProfileScript);
        ASSERT_EQ(
            Run(fmt::format("'{}' --data-dir '{}' run '{}'", playtest, (folder / "profile").string(), script.string()),
                folder.Path()),
            0);
        Write(folder / "play.play", PlayScript);
        // What else a player keeps: preferences, a map saved in the data folder, a settings file of their own.
        Write(folder / "profile/preferences.json",
              R"({"DECICE_ID_ADDED": "7100", "store_gem_ad_info": "{\"Key\":\"20240101\",\"Value\":2}"})");
        Write(folder / "profile/Map/Map1", engine::Files::Read(resources / "Assets/StreamingAssets/Map/Map1"));
        Write(folder / "my-settings.json", R"({"server_type": "Jyx", "device_login_online": false})");
    }

    static int Run(const std::string& command, const fs::path& where) {
        const int status = std::system(
            fmt::format("cd '{}' && timeout -s KILL {} {} >out 2>errors", where.string(), SecondsARun, command)
                .c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // One run on a copy of the profile and of the resources, with the file of that kind replaced where given.
    Outcome Play(const std::string& name, const Kind& kind, const std::optional<std::string>& content) {
        const fs::path work = folder / name;
        fs::create_directories(work);
        fs::copy(folder / "profile", work / "data", fs::copy_options::recursive);
        fs::copy(folder / "my-settings.json", work / "my-settings.json");
        std::string flags = "--settings my-settings.json";
        if (kind.place == Place::Resources) {
            LinkTree(resources, work / "resources");
            flags += " --resources resources";
        }
        const fs::path file = work /
                              (kind.place == Place::DataFolder  ? fs::path("data")
                               : kind.place == Place::Resources ? fs::path("resources")
                                                                : fs::path()) /
                              kind.file;
        if (content) {
            fs::remove(file);
            Write(file, *content);
        }
        const std::string source = engine::Files::Read(file);
        const auto before = FilesIn(work / "data");

        Outcome outcome;
        outcome.status = Run(
            fmt::format("'{}' --data-dir data {} run '{}'", playtest, flags, (folder / "play.play").string()), work);
        outcome.out = engine::Files::Read(work / "out");
        outcome.errors = engine::Files::Read(work / "errors");
        outcome.changed = Changed(before, FilesIn(work / "data"));
        outcome.sourceChanged = engine::Files::Read(file) != source;
        fs::remove_all(work);
        return outcome;
    }

    // What is wrong with the outcome, or nothing.
    std::optional<std::string> Judge(const Kind& kind, const Harm& harm, const Outcome& outcome,
                                     const std::set<std::string>& meant) {
        const std::string name = fs::path(kind.file).filename().string();
        std::vector<std::string> faults;
        const std::vector<std::string> out = Lines(outcome.out);
        if (outcome.status == 0) {
            const Json report = Json::parse(out.empty() ? "" : out.back(), nullptr, false);
            if (!report.is_object() || !report.contains("screens") ||
                std::ranges::find(report["screens"], "UIGame") == report["screens"].end())
                faults.push_back("no match was played");
            if (!outcome.errors.empty()) faults.push_back("it played, but wrote to stderr");
        } else if (outcome.status == 1) {
            if (Lines(outcome.errors).size() != 1) faults.push_back("it refused, but not in one line");
            if (outcome.errors.find(name) == std::string::npos) faults.push_back("the line does not name " + name);
            std::size_t longest = 0;
            for (const std::string& line : Lines(outcome.errors)) longest = std::max(longest, line.size());
            if (longest > LongestLine) faults.push_back(fmt::format("a line is too long to read ({} bytes)", longest));
            if (support::SpeaksOfALibrary(outcome.errors)) faults.push_back("the line speaks a library's words");
            if (InAMember(harm)) {
                const std::set<std::string> names =
                    MemberNames(Opened(engine::Files::Read(Original(kind)), kind.cipher, keys), kind.format);
                if (std::ranges::none_of(names, [&](const std::string& member) {
                        return outcome.errors.find(member) != std::string::npos;
                    }))
                    faults.push_back("the line names no member of the file");
            }
        } else if (outcome.status == 137) {
            faults.push_back(fmt::format("it hung (killed after {} s)", SecondsARun));
        } else {
            faults.push_back(fmt::format("it ended with status {}", outcome.status));
        }
        for (const std::string& file : outcome.changed) {
            if (!meant.contains(file)) faults.push_back("it changed " + file);
        }
        if (outcome.sourceChanged) faults.push_back("it changed the damaged file");
        if (faults.empty()) return std::nullopt;

        std::string why;
        for (const std::string& fault : faults) why += (why.empty() ? "" : "; ") + fault;
        return fmt::format("{}\n  stderr: {}  stdout: {}", why, Shortened(outcome.errors),
                           out.empty() ? "" : out.back().substr(0, 300));
    }

    fs::path Original(const Kind& kind) const {
        if (kind.place == Place::Resources) return resources / kind.file;
        return kind.place == Place::DataFolder ? folder / "profile" / kind.file : folder / kind.file;
    }

    // Damage that leaves the file as it was, such as numbers out of range in a file without any, does not count.
    bool Changes(const Kind& kind, const Harm& harm) const {
        if (harm.damage == Damage::Huge) return true;
        const std::string stored = engine::Files::Read(Original(kind));
        return Damaged(stored, kind, harm, keys) != stored;
    }

    // The cases, run a few at a time.
    void Try(const std::vector<Kind>& kinds) {
        struct Case {
            std::string name;
            Kind kind;
            Harm harm;
        };
        std::vector<Case> cases;
        const bool everyDamage = std::getenv("BRENNOCK_EVERY_DAMAGE") != nullptr;
        std::size_t turn = 0;
        for (const Kind& kind : kinds) {
            std::vector<Harm> harms = {Cut, Nested};
            for (std::size_t tried = 0, taken = 0; tried < std::size(TheRest); ++tried) {
                if (!everyDamage && taken == TakenOfTheRest) break;
                const Harm& harm = TheRest[(turn + tried) % std::size(TheRest)];
                if (!Changes(kind, harm)) continue;
                harms.push_back(harm);
                ++taken;
            }
            turn += TakenOfTheRest;
            for (const Harm& harm : harms) cases.push_back({fmt::format("{} {}", kind.file, harm.name), kind, harm});
        }

        std::map<Place, std::set<std::string>> meant;
        for (const Kind& kind : kinds) {
            if (meant.contains(kind.place)) continue;
            const Outcome control = Play("control", kind, std::nullopt);
            ASSERT_EQ(control.status, 0) << control.errors;
            meant[kind.place] = control.changed;
        }

        std::atomic<std::size_t> next = 0;
        std::mutex mutex;
        std::map<std::string, std::string> failures, refusals;
        const auto work = [&] {
            for (std::size_t at; (at = next++) < cases.size();) {
                const Case& one = cases[at];
                const std::string content = Damaged(engine::Files::Read(Original(one.kind)), one.kind, one.harm, keys);
                const Outcome outcome = Play(fmt::format("case{}", at), one.kind, content);
                std::lock_guard lock(mutex);
                if (outcome.status == 1 && !outcome.errors.empty()) refusals[one.name] = Lines(outcome.errors).front();
                if (auto fault = Judge(one.kind, one.harm, outcome, meant.at(one.kind.place))) {
                    failures[one.name] = *fault;
                }
            }
        };
        std::vector<std::jthread> workers;
        for (int i = 0; i < Workers; ++i) workers.emplace_back(work);
        workers.clear();

        // Every refusal as the player reads it, for a person to look over.
        for (const auto& [name, line] : refusals) std::cout << name << " -> " << line << "\n";
        for (const auto& [name, fault] : failures) ADD_FAILURE() << name << ": " << fault;
        std::cout << fmt::format("{} cases, {} failed\n", cases.size(), failures.size());
    }

    engine::TempFolder folder;
    Keys keys;
};

TEST_F(DamagedFilesTest, EachDamagedFileOfThePlayersIsPlayedOrRefusedByName) {
    Try({
        {"Save/PlayerSaveData.json", Place::DataFolder, Format::Json, Cipher::SaveRecord},
        {"Save/GuideSaveData.json", Place::DataFolder, Format::Json, Cipher::SaveRecord},
        {"Save/Setting.json", Place::DataFolder, Format::Json, Cipher::SaveRecord},
        {"Save/SaveVersion.json", Place::DataFolder, Format::Json, Cipher::SaveRecord},
        {"preferences.json", Place::DataFolder, Format::Json},
        {"Map/Map1", Place::DataFolder, Format::Json, Cipher::Map},
        {"my-settings.json", Place::SettingsFile, Format::Json},
    });
}

TEST_F(DamagedFilesTest, EachDamagedShippedFileIsPlayedOrRefusedByName) {
    std::vector<Kind> kinds;
    const Json summary = Json::parse(engine::Files::Read(resources / "tables/TavoSummary.json"));
    for (const Json& table : summary["TavoObjectsPath"])
        kinds.push_back({table.get<std::string>(), Place::Resources, Format::Csv});
    ASSERT_GT(kinds.size(), 10u);
    kinds.insert(kinds.end(), {
                                  {"tables/TavoSummary.json", Place::Resources, Format::Json},
                                  {"Assets/StreamingAssets/Map/Map1", Place::Resources, Format::Json, Cipher::Map},
                                  {"maps/Map1.txt", Place::Resources, Format::Text},
                                  {"rigs/cast/miner.json", Place::Resources, Format::Json},
                                  {"clips/Pulse.json", Place::Resources, Format::Json},
                                  {"pictures.json", Place::Resources, Format::Json},
                                  {"text/menus.csv", Place::Resources, Format::Csv},
                                  {"settings.json", Place::Resources, Format::Json},
                                  {"config/LightObjectPoolConfig.json", Place::Resources, Format::Json},
                                  {"config/SaveDataConfig.json", Place::Resources, Format::Json},
                                  {"config/AssetBundleConfig.json", Place::Resources, Format::Json},
                                  {"config/Localization.txt", Place::Resources, Format::Csv},
                                  {"QuvConfig.json", Place::Resources, Format::Json},
                              });
    Try(kinds);
}

}  // namespace
}  // namespace game
