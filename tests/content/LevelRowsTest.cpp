// The check holds to its promise on the rows that the game looks up by a level: each level row of the shipped
// tower, soldier and boss tables, taken out in turn from between the first and the last level of its kind, stops
// the check with a line that names the table and the missing level, or, for a soldier, the wave that needs it.

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>

#include "engine/assets/Csv.h"
#include "engine/system/Files.h"
#include "engine/system/TempFolder.h"
#include "support/Shell.h"

namespace game {
namespace {

namespace fs = std::filesystem;
namespace Files = engine::Files;

const fs::path buildFolder = fs::read_symlink("/proc/self/exe").parent_path();
const fs::path sourceFolder = SOURCE_FOLDER;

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

// One row taken out of a shipped table.
struct Cut {
    std::string table;
    int line, kind, level;
};

void PrintTo(const Cut& cut, std::ostream* out) {
    *out << cut.table << ".csv line " << cut.line << " (kind " << cut.kind << ", level " << cut.level << ")";
}

// Every row of the shipped tables that lies between the first and the last level of its kind.
std::vector<Cut> MiddleRows() {
    std::vector<Cut> cuts;
    for (const auto& [name, kindColumn, levelColumn] : LevelTables) {
        const auto rows = engine::ParseCsv(Files::Read(sourceFolder / "assets/tables" / (name + ".csv")));
        const auto& header = rows.front().cells;
        const auto place = [&](const std::string& column) {
            return std::ranges::find(header, column) - header.begin();
        };
        std::map<int, std::pair<int, int>> ends;  // each kind's first and last level
        std::vector<Cut> all;
        for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
            const int kind = kindColumn.empty() ? 0 : std::stoi(row->cells.at(place(kindColumn)));
            const int level = std::stoi(row->cells.at(place(levelColumn)));
            const auto [end, fresh] = ends.try_emplace(kind, level, level);
            end->second = {std::min(end->second.first, level), std::max(end->second.second, level)};
            all.push_back({name, row->line, kind, level});
        }
        for (const Cut& cut : all) {
            if (cut.level > ends[cut.kind].first && cut.level < ends[cut.kind].second) cuts.push_back(cut);
        }
    }
    return cuts;
}

// The text without its line of that number, from 1.
std::string WithoutLine(const std::string& text, int line) {
    std::size_t from = 0;
    for (int at = 1; at < line; ++at) from = text.find('\n', from) + 1;
    return text.substr(0, from) + text.substr(text.find('\n', from) + 1);
}

TEST(LevelRows, EachLevelRowTakenOutOfTheMiddleOfItsKindStopsTheCheck) {
    const std::vector<Cut> cuts = MiddleRows();
    // The door, the guns, the producing towers, the bosses and the soldiers.
    for (const LevelTable& table : LevelTables) {
        EXPECT_TRUE(std::ranges::any_of(cuts, [&](const Cut& cut) { return cut.table == table.name; })) << table.name;
    }
    ASSERT_GT(cuts.size(), 100u);
    std::vector<std::string> refusals(cuts.size());
    std::vector<int> statuses(cuts.size());
    std::atomic<std::size_t> next = 0;
    std::vector<std::thread> checkers;
    for (unsigned i = 0; i < std::max(2u, std::thread::hardware_concurrency() / 2); ++i) {
        checkers.emplace_back([&] {
            // A copy of the built resources of its own, whose table is put back after each cut.
            const engine::TempFolder folder("levels");
            const fs::path resources = folder.Path() / "resources";
            fs::copy(buildFolder / "resources", resources, fs::copy_options::recursive);
            for (std::size_t job; (job = next++) < cuts.size();) {
                const fs::path table = resources / "tables" / (cuts[job].table + ".csv");
                const std::string shipped = Files::Read(table);
                Files::Write(table, WithoutLine(shipped, cuts[job].line));
                const support::Outcome checked = support::Shell(
                    folder.Path(), fmt::format("cd '{}' && '{}' '{}' assets", sourceFolder.string(),
                                               (buildFolder / "check_content").string(), resources.string()));
                statuses[job] = checked.status;
                refusals[job] = checked.errors;
                Files::Write(table, shipped);
            }
        });
    }
    for (std::thread& checker : checkers) checker.join();

    for (std::size_t i = 0; i < cuts.size(); ++i) {
        const Cut& cut = cuts[i];
        SCOPED_TRACE(testing::PrintToString(cut));
        EXPECT_EQ(statuses[i], 1);
        EXPECT_THAT(refusals[i], testing::EndsWith("\n"));
        EXPECT_EQ(std::ranges::count(refusals[i], '\n'), 1);
        if (cut.table == "Zombie" && cut.kind >= 200) {
            // A soldier fights at its boss's level: the wave that brings it is at fault.
            EXPECT_THAT(
                refusals[i],
                testing::AllOf(testing::StartsWith("assets/tables/LevelEnemy.csv: line "),
                               testing::HasSubstr(fmt::format(
                                   "EnemyId {} has no row of the Zombie table at Level_id {}", cut.kind, cut.level))));
        } else {
            EXPECT_THAT(refusals[i],
                        testing::AllOf(testing::StartsWith(fmt::format("assets/tables/{}.csv: ", cut.table)),
                                       testing::HasSubstr(fmt::format(": level {} is missing, ", cut.level))));
        }
    }
}

}  // namespace
}  // namespace game
