// The shipped content broken in one place at a time, in every place of each kind where play resolves a name or
// looks a row up by a level: each break, built alone, stops the build with one line about the file that was broken. The
// breaks are found in the shipped sources by the test itself, so that a clip, a rig, a room or a setting added tomorrow
// is broken too.

#include <gmock/gmock.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "content/Workshop.h"
#include "engine/assets/Csv.h"
#include "engine/system/Files.h"

namespace game {
namespace {

namespace fs = std::filesystem;
namespace Files = engine::Files;
using Json = nlohmann::ordered_json;

// One file of the sources as one break leaves it.
struct Break {
    std::string where;  // which place of the file it breaks, for a failure
    std::string file;   // below assets/
    std::string text;   // all of the file, broken
    std::string says;   // words of the line that the build must stop with
    std::string named;  // the file that the line names, below assets/, where it is not the broken one
    std::string gone;   // a file below assets/ that the break also takes away, where it renames one
};

// A kind of break: every break of that kind in the sources.
struct Kind {
    std::string name;
    std::function<std::vector<Break>(const fs::path& assets)> find;
};

void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

// The files below a folder of the sources whose names end so, in order, by their paths below the sources.
std::vector<std::string> FilesOf(const fs::path& assets, const std::string& folder, std::string_view ending) {
    std::set<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(assets / folder)) {
        if (entry.is_regular_file() && entry.path().string().ends_with(ending))
            found.insert(fs::relative(entry.path(), assets).generic_string());
    }
    return {found.begin(), found.end()};
}

// A name as nothing would be named.
std::string Misspelt(const std::string& name) {
    return name.empty() ? "Missing" : name + "Missing";
}

// The object with the member `from` named `to`, in the same place among the others.
Json Renamed(const Json& object, const std::string& from, const std::string& to) {
    Json renamed = Json::object();
    for (const auto& [key, value] : object.items()) renamed[key == from ? to : key] = value;
    return renamed;
}

// Each object path of each clip, named as nothing of what plays it is.
std::vector<Break> ClipObjects(const fs::path& assets) {
    std::vector<Break> breaks;
    for (const std::string& file : FilesOf(assets, "clips", ".json")) {
        const Json clip = Json::parse(Files::Read(assets / file));
        for (const auto& [path, keys] : clip.at("objects").items()) {
            Json broken = clip;
            broken["objects"] = Renamed(clip["objects"], path, Misspelt(path));
            breaks.push_back({fmt::format("\"{}\"", path), file, broken.dump(2),
                              fmt::format("objects \"{}\" is no object", Misspelt(path))});
        }
    }
    return breaks;
}

// Calls `each` with every animation's keys of each slot of each rig, and the rig as a whole.
template <class Each>
void ForEachSlotKeyed(const fs::path& assets, const Each& each) {
    for (const std::string& file : FilesOf(assets, "rigs", ".json")) {
        const Json rig = Json::parse(Files::Read(assets / file));
        if (!rig.contains("animations")) continue;
        for (const auto& [animation, keyed] : rig["animations"].items()) {
            if (!keyed.contains("slots")) continue;
            for (const auto& [slot, keys] : keyed["slots"].items()) each(file, rig, animation, slot, keys);
        }
    }
}

// Each slot that a rig's animation keys, named as none of the rig's slots is.
std::vector<Break> RigSlots(const fs::path& assets) {
    std::vector<Break> breaks;
    ForEachSlotKeyed(assets, [&](const std::string& file, const Json& rig, const std::string& animation,
                                 const std::string& slot, const Json&) {
        Json broken = rig;
        Json& slots = broken["animations"][animation]["slots"];
        slots = Renamed(slots, slot, Misspelt(slot));
        breaks.push_back({fmt::format("{} of {}", slot, animation), file, broken.dump(2),
                          Misspelt(slot) + " is no slot of this rig"});
    });
    return breaks;
}

// Each attachment that an animation shows in a slot, named as none of the slot's is.
std::vector<Break> RigShownAttachments(const fs::path& assets) {
    std::vector<Break> breaks;
    ForEachSlotKeyed(assets, [&](const std::string& file, const Json& rig, const std::string& animation,
                                 const std::string& slot, const Json& keys) {
        if (!keys.contains("show")) return;
        for (std::size_t key = 0; key < keys["show"].size(); ++key) {
            const std::string shown = keys["show"][key].at(1);
            if (shown.empty()) continue;
            Json broken = rig;
            broken["animations"][animation]["slots"][slot]["show"][key][1] = Misspelt(shown);
            breaks.push_back({fmt::format("{} of {} at key {}", slot, animation, key), file, broken.dump(2),
                              fmt::format("show[{}] shows \"{}\"", key, Misspelt(shown))});
        }
    });
    return breaks;
}

// Where a plan's grid begins: after its settings and the empty line.
std::size_t GridOf(const std::string& plan) {
    return plan.find("\n\n") + 2;
}

// Each back door of each plan, walled up.
std::vector<Break> BackDoors(const fs::path& assets) {
    std::vector<Break> breaks;
    for (const std::string& file : FilesOf(assets, "maps", ".txt")) {
        const std::string plan = Files::Read(assets / file);
        for (std::size_t at = plan.find('B', GridOf(plan)); at != std::string::npos; at = plan.find('B', at + 1)) {
            std::string broken = plan;
            broken[at] = '#';
            breaks.push_back({fmt::format("the back door at byte {}", at), file, broken, "has no back door 'B'"});
        }
    }
    return breaks;
}

// Each setting of each plan, given a second time on the line after it.
std::vector<Break> PlanSettings(const fs::path& assets) {
    std::vector<Break> breaks;
    for (const std::string& file : FilesOf(assets, "maps", ".txt")) {
        const std::string plan = Files::Read(assets / file);
        const std::size_t grid = GridOf(plan);
        for (std::size_t line = 0, end; (end = plan.find('\n', line) + 1) < grid; line = end) {
            const std::string setting = plan.substr(line, end - line);
            if (setting.starts_with(';')) continue;
            std::string broken = plan;
            broken.insert(end, setting);
            breaks.push_back({setting.substr(0, setting.size() - 1), file, broken, "is written twice"});
        }
    }
    return breaks;
}

// A table whose rows are levels of a kind: by the kind's column (none where the table is one kind's) and the level's.
struct LevelTable {
    std::string name, kindColumn, levelColumn;
};

const LevelTable LevelTables[] = {
    {"Door", "", "Id"},
    {"Gun", "BuildingId", "LevelId"},
    {"Production", "BuildingId", "LevelId"},
    {"Zombie", "Enemy_id", "Level_id"},
};

// The text without its line of that number, from 1.
std::string WithoutLine(const std::string& text, int line) {
    std::size_t from = 0;
    for (int at = 1; at < line; ++at) from = text.find('\n', from) + 1;
    return text.substr(0, from) + text.substr(text.find('\n', from) + 1);
}

// Each row of a tower's, a boss's or a soldier's level that lies between the first and the last level of its kind,
// taken out. A soldier fights at its boss's level, so for a soldier the wave that brings it is at fault.
std::vector<Break> LevelRows(const fs::path& assets) {
    std::vector<Break> breaks;
    for (const auto& [name, kindColumn, levelColumn] : LevelTables) {
        const std::string file = "tables/" + name + ".csv";
        const std::string shipped = Files::Read(assets / file);
        const auto rows = engine::ParseCsv(shipped);
        const auto& header = rows.front().cells;
        const auto place = [&](const std::string& column) {
            return std::ranges::find(header, column) - header.begin();
        };
        struct Level {
            int line, kind, level;
        };
        std::vector<Level> levels;
        std::map<int, std::pair<int, int>> ends;  // each kind's first and last level
        for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
            const int kind = kindColumn.empty() ? 0 : std::stoi(row->cells.at(place(kindColumn)));
            const int level = std::stoi(row->cells.at(place(levelColumn)));
            const auto [end, fresh] = ends.try_emplace(kind, level, level);
            end->second = {std::min(end->second.first, level), std::max(end->second.second, level)};
            levels.push_back({row->line, kind, level});
        }
        for (const auto& [line, kind, level] : levels) {
            if (level <= ends[kind].first || level >= ends[kind].second) continue;
            const bool soldier = name == "Zombie" && kind >= 200;
            breaks.push_back(
                {fmt::format("line {}, kind {} at level {}", line, kind, level), file, WithoutLine(shipped, line),
                 soldier ? fmt::format("no row has Enemy_id {} at Level_id {}", kind, level)
                         : fmt::format(": level {} is missing, ", level),
                 ""});
        }
    }
    return breaks;
}

// One name of each ask of the code of that kind, as the build lists them: the last of a pattern's names, which the
// highest level or the last kind of a table makes.
std::vector<content::ListedAsk> AskedOfKind(const std::string& kind) {
    std::vector<content::ListedAsk> chosen;
    for (const content::ListedAsk& ask : content::ListedAsks()) {
        if (ask.kind != kind) continue;
        const bool same =
            !chosen.empty() && chosen.back().pattern == ask.pattern && chosen.back().purpose == ask.purpose;
        if (same)
            chosen.back() = ask;
        else
            chosen.push_back(ask);
    }
    return chosen;
}

// The break of one asked name, in the rig source that the build says should hold it: the refusal names that file
// and the name, and then what asks for it, which is this ask or another that asks the same of the same rig.
Break AskBreak(const content::ListedAsk& ask, const Json& broken, const std::string& what) {
    return {fmt::format("{} \"{}\", which {}", ask.kind, ask.name, ask.purpose), ask.holder, broken.dump(2),
            fmt::format("no {} \"{}\"{}, which ", ask.kind, ask.name, what)};
}

// Each animation that the code plays, renamed where the build says it should stand.
std::vector<Break> AskedAnimations(const fs::path& assets) {
    std::vector<Break> breaks;
    for (const content::ListedAsk& ask : AskedOfKind("animation")) {
        Json rig = Json::parse(Files::Read(assets / ask.holder));
        rig["animations"] = Renamed(rig["animations"], ask.name, Misspelt(ask.name));
        breaks.push_back(AskBreak(ask, rig, ""));
    }
    return breaks;
}

// Each slot that the code sets, renamed where the build says it should stand, and in the animations of that file
// that key it, as an author renames it: only the code still asks for the old name. Its picture stays.
std::vector<Break> AskedSlots(const fs::path& assets) {
    std::vector<Break> breaks;
    for (const content::ListedAsk& ask : AskedOfKind("slot")) {
        Json rig = Json::parse(Files::Read(assets / ask.holder));
        for (Json& slot : rig["slots"]) {
            if (slot.value("name", "") != ask.name) continue;
            if (!slot.contains("picture")) slot["picture"] = ask.name;
            slot["name"] = Misspelt(ask.name);
        }
        if (rig.contains("animations")) {
            for (auto& [name, animation] : rig["animations"].items()) {
                if (animation.contains("slots"))
                    animation["slots"] = Renamed(animation["slots"], ask.name, Misspelt(ask.name));
            }
        }
        breaks.push_back(AskBreak(ask, rig, ""));
    }
    return breaks;
}

// The first name that the build lists for each ask of the kind: one value of each pattern, with the file that holds
// it. The first, as a symbol that draws a tile for all its sides loses all of them at once, and the build names the
// first it misses.
std::vector<content::ListedAsk> OneNameOfEachAsk(const std::string& kind) {
    std::vector<content::ListedAsk> names;
    std::set<std::string> patterns;
    for (const content::ListedAsk& asked : content::ListedAsks()) {
        if (asked.kind == kind && patterns.insert(asked.pattern).second) names.push_back(asked);
    }
    return names;
}

// The place in a sheet of the attribute's value, within the symbol's opening tag that begins at `from`.
std::optional<std::size_t> AttributeIn(const std::string& sheet, std::size_t from, const std::string& attribute) {
    const std::size_t end = sheet.find('>', from);
    const std::size_t at = sheet.find(" " + attribute + "=\"", from);
    if (at == std::string::npos || at > end) return std::nullopt;
    return at + attribute.size() + 3;
}

// Each picture that the code asks for, for one value of each pattern, renamed in the sheet that draws it: its own
// data-key, or its variant's name where the symbol draws several by name; a tile of all sides loses all of them.
std::vector<Break> AskedPictures(const fs::path& assets) {
    std::vector<Break> breaks;
    for (const content::ListedAsk& asked : OneNameOfEachAsk("picture")) {
        const std::string shipped = Files::Read(assets / asked.holder);
        std::string broken;
        for (std::size_t at = shipped.find("<symbol "); at != std::string::npos && broken.empty();
             at = shipped.find("<symbol ", at + 1)) {
            const auto keyAt = AttributeIn(shipped, at, "data-key");
            if (!keyAt) continue;
            const std::string key = shipped.substr(*keyAt, shipped.find('"', *keyAt) - *keyAt);
            const std::size_t hole = key.find("{}");
            if (hole == std::string::npos) {
                if ("Assets/Asset/" + key + ".png" == asked.name)
                    broken = std::string(shipped).insert(*keyAt + key.size(), "Missing");
                continue;
            }
            const std::string before = "Assets/Asset/" + key.substr(0, hole), after = key.substr(hole + 2) + ".png";
            if (!asked.name.starts_with(before) || !asked.name.ends_with(after)) continue;
            const std::string variant =
                asked.name.substr(before.size(), asked.name.size() - before.size() - after.size());
            const auto variantsAt = AttributeIn(shipped, at, "data-variants");
            if (!variantsAt) continue;
            const std::string variants = shipped.substr(*variantsAt, shipped.find('"', *variantsAt) - *variantsAt);
            if (variants == "sides") {
                broken = std::string(shipped).insert(*keyAt + key.size(), "Missing");
                continue;
            }
            // "1=wood; 2=wood studded": the variant's name stands at the list's start or after a semicolon.
            for (std::size_t name = 0; name < variants.size(); name = variants.find(';', name) + 1) {
                while (variants[name] == ' ') ++name;
                const std::size_t end = name + variant.size();
                if (variants.compare(name, variant.size(), variant) == 0 &&
                    (end == variants.size() || variants[end] == '=' || variants[end] == ';' || variants[end] == ' ')) {
                    broken = std::string(shipped).insert(*variantsAt + name + variant.size(), "Missing");
                    break;
                }
                if (variants.find(';', name) == std::string::npos) break;
            }
        }
        if (broken.empty()) throw std::runtime_error(fmt::format("{} draws no {}", asked.holder, asked.name));
        breaks.push_back({asked.pattern, asked.holder, broken, asked.name});
    }
    return breaks;
}

// Each attachment that the code shows in a slot, renamed where the build says it should stand.
std::vector<Break> AskedAttachments(const fs::path& assets) {
    std::vector<Break> breaks;
    for (const content::ListedAsk& ask : AskedOfKind("attachment")) {
        Json rig = Json::parse(Files::Read(assets / ask.holder));
        std::string slotName;
        for (Json& slot : rig["slots"]) {
            if (!slot.contains("attachments") || !slot["attachments"].contains(ask.name)) continue;
            slot["attachments"] = Renamed(slot["attachments"], ask.name, Misspelt(ask.name));
            slotName = slot["name"];
        }
        breaks.push_back(AskBreak(ask, rig, fmt::format(" in the slot \"{}\"", slotName)));
    }
    return breaks;
}

// Each sound that the code plays, its recipe renamed.
std::vector<Break> AskedSounds(const fs::path& assets) {
    std::vector<Break> breaks;
    for (const content::ListedAsk& asked : AskedOfKind("sound")) {
        const std::string recipe = asked.holder;
        const std::string renamed = recipe.substr(0, recipe.size() - 6) + "Missing.sound";
        breaks.push_back({fmt::format("Id {}", asked.name), renamed, Files::Read(assets / recipe),
                          fmt::format("with Id {} ", asked.name), recipe, recipe});
    }
    return breaks;
}

// ---- Names that the code asks of the texts, the tables and the settings, broken as the build lists them.

// The file with the first cell of the line that begins with `cell` renamed, or nothing where none does.
std::optional<std::string> WithFirstCellRenamed(const std::string& text, const std::string& cell) {
    for (std::size_t line = 0; line < text.size(); line = text.find('\n', line) + 1) {
        if (text.compare(line, cell.size() + 1, cell + ",") == 0) {
            return text.substr(0, line) + Misspelt(cell) + text.substr(line + cell.size());
        }
        if (text.find('\n', line) == std::string::npos) break;
    }
    return std::nullopt;
}

// Each term that the code asks for, renamed where the texts give it.
std::vector<Break> AskedTerms(const fs::path& assets) {
    std::vector<Break> breaks;
    for (const content::ListedAsk& ask : AskedOfKind("term")) {
        const auto broken = WithFirstCellRenamed(Files::Read(assets / ask.holder), ask.name);
        if (!broken) ADD_FAILURE() << ask.holder << " gives no term " << ask.name;
        if (broken) breaks.push_back({ask.name, ask.holder, *broken, "the term " + ask.name});
    }
    return breaks;
}

// Each value of Global.csv that the code reads, under another VarName.
std::vector<Break> AskedKeys(const fs::path& assets) {
    std::vector<Break> breaks;
    for (const content::ListedAsk& ask : AskedOfKind("key")) {
        std::string table = Files::Read(assets / ask.holder);
        const std::string cell = "," + ask.name + ",";
        const std::size_t at = table.find(cell);
        if (at == std::string::npos) ADD_FAILURE() << ask.holder << " has no VarName " << ask.name;
        if (at == std::string::npos) continue;
        table.replace(at, cell.size(), "," + Misspelt(ask.name) + ",");
        breaks.push_back({ask.name, ask.holder, table, "VarName " + ask.name});
    }
    return breaks;
}

// Each row that the code looks up, taken away as its table's kind of row goes: a tower kind's row given to no
// kind, the names cut to one too few.
std::vector<Break> AskedRows(const fs::path& assets) {
    std::vector<Break> breaks;
    for (const content::ListedAsk& ask : AskedOfKind("row")) {
        const std::string table = Files::Read(assets / ask.holder);
        const auto rows = engine::ParseCsv(table);
        std::string broken;
        if (ask.holder == "tables/Props.csv") {
            const auto& header = rows.front().cells;
            const auto column = std::ranges::find(header, "BuildingId") - header.begin();
            for (const auto& row : rows) {
                if (row.line > 1 && row.cells.at(column) == ask.name) broken = WithoutLine(table, row.line);
            }
        } else if (ask.holder == "tables/Nickname.csv") {
            broken = table;
            for (int line = static_cast<int>(rows.size()); line > std::stoi(ask.name); --line) {
                broken = WithoutLine(broken, line);
            }
        } else {
            ADD_FAILURE() << "no break for a row of " << ask.holder;
        }
        if (!broken.empty()) breaks.push_back({ask.name, ask.holder, broken, ask.name});
    }
    return breaks;
}

// Each settings member that the code reads, renamed; and where the code picks by its value, given one that it
// does not pick.
std::vector<Break> AskedSettings(const fs::path& assets) {
    std::vector<Break> breaks;
    const Json shipped = Json::parse(Files::Read(assets / "settings.json"));
    for (const content::ListedAsk& ask : AskedOfKind("setting")) {
        if (!shipped.contains(ask.name)) ADD_FAILURE() << "settings.json has no member " << ask.name;
        // The map export enciphers the map files with it before the check begins, and is refused in its own line.
        if (ask.name == "data_key") continue;
        breaks.push_back({ask.name, ask.holder, Renamed(shipped, ask.name, Misspelt(ask.name)).dump(2), ask.name});
        if (ask.choices.empty()) continue;
        Json unpicked = shipped;
        unpicked[ask.name] = "nowhere";
        breaks.push_back({ask.name + " as nowhere", ask.holder, unpicked.dump(2), ask.name});
    }
    return breaks;
}

// Each build of one break runs the whole check, in about a second; under the address sanitizer several. A kind
// with more breaks than that takes an evenly spread sample of them, the same on every run.
#ifdef __SANITIZE_ADDRESS__
constexpr std::size_t MostBreaksOfAKind = 12;
#else
constexpr std::size_t MostBreaksOfAKind = 250;
#endif

std::vector<Break> Sampled(std::vector<Break> breaks) {
    if (breaks.size() <= MostBreaksOfAKind) return breaks;
    std::vector<Break> sample;
    for (std::size_t i = 0; i < MostBreaksOfAKind; ++i) sample.push_back(breaks[i * breaks.size() / MostBreaksOfAKind]);
    return sample;
}

const Kind Kinds[] = {
    {"ClipObjects", ClipObjects},
    {"RigSlots", RigSlots},
    {"RigShownAttachments", RigShownAttachments},
    {"BackDoors", BackDoors},
    {"PlanSettings", PlanSettings},
    {"LevelRows", LevelRows},
    {"AskedAnimations", AskedAnimations},
    {"AskedSlots", AskedSlots},
    {"AskedAttachments", AskedAttachments},
    {"AskedPictures", AskedPictures},
    {"AskedSounds", AskedSounds},
    {"AskedTerms", AskedTerms},
    {"AskedKeys", AskedKeys},
    {"AskedRows", AskedRows},
    {"AskedSettings", AskedSettings},
};

class BrokenOneAtATime : public testing::TestWithParam<Kind> {};

TEST_P(BrokenOneAtATime, EachBreakStopsTheBuildWithALineAboutTheBrokenFile) {
    const std::vector<Break> breaks = Sampled(GetParam().find(content::sourceFolder / "assets"));
    ASSERT_FALSE(breaks.empty()) << "the shipped content has no place of this kind";
    RecordProperty("breaks", static_cast<int>(breaks.size()));

    // Built side by side, each in a workshop of its own.
    std::vector<support::Outcome> built(breaks.size());
    std::atomic<std::size_t> next = 0;
    std::vector<std::thread> builders;
    for (unsigned i = 0; i < std::max(2u, std::thread::hardware_concurrency() / 2); ++i) {
        builders.emplace_back([&] {
            for (std::size_t job; (job = next++) < breaks.size();) {
                content::Workshop workshop;
                if (!breaks[job].gone.empty()) fs::remove(workshop.Assets() / breaks[job].gone);
                Files::Write(workshop.Assets() / breaks[job].file, breaks[job].text);
                built[job] = workshop.Build();
            }
        });
    }
    for (std::thread& builder : builders) builder.join();

    for (std::size_t i = 0; i < breaks.size(); ++i) {
        const Break& broken = breaks[i];
        SCOPED_TRACE(fmt::format("{}, {}", broken.file, broken.where));
        EXPECT_EQ(built[i].status, 1);
        const std::string named = broken.named.empty() ? broken.file : broken.named;
        EXPECT_THAT(built[i].errors, testing::StartsWith("assets/" + named + ": "));
        EXPECT_THAT(built[i].errors, testing::HasSubstr(broken.says));
        EXPECT_EQ(std::ranges::count(built[i].errors, '\n'), 1) << built[i].errors;
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedContent, BrokenOneAtATime, testing::ValuesIn(Kinds),
                         [](const auto& kind) { return kind.param.name; });

}  // namespace
}  // namespace game
