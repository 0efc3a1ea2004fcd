#pragma once

#include <gmock/gmock.h>

#include "data/DataManager.h"
#include "engine/assets/Csv.h"
#include "engine/system/Files.h"
#include "support/EngineTest.h"

namespace game {

// A bare engine that loads the design tables as start-up does, with small tables in place of some shipped ones.
class TableFixture : public EngineTest {
protected:
    // `csv` has a header of only the columns that matter. The others become 0, or the least that their column
    // takes where that is above 0, or empty in the talents, where an empty cell is no talent; the key counts up
    // from 1.
    void UseTable(const std::string& name, const std::string& csv) {
        const std::string key = "tables/" + name + ".csv";
        const auto header = ParseCsv(Files::Read(Assets::Path(key))).front().cells;
        const auto rows = ParseCsv(csv);
        const auto& given = rows.front().cells;
        const auto table = MakeTable(name);
        std::vector<std::string> filler;
        for (const std::string& column : header) {
            const TavoTable::Rule& rule = *table->RuleOf(column);
            using Kind = TavoTable::Rule::Kind;
            filler.push_back(rule.kind == Kind::Talent                    ? ""
                             : rule.kind == Kind::Range && rule.least > 0 ? fmt::format("{}", rule.least)
                                                                          : "0");
        }
        std::string text = fmt::format("{}\n", fmt::join(header, ","));
        for (size_t row = 1; row < rows.size(); ++row) {
            std::vector<std::string> cells = filler;
            cells.front() = std::to_string(row);
            for (size_t i = 0; i < given.size(); ++i) {
                cells.at(std::ranges::find(header, given[i]) - header.begin()) = rows[row].cells.at(i);
            }
            text += fmt::format("{}\n", fmt::join(cells, ","));
        }
        ReplaceResource(key, text);
    }

    // Starts a fresh run and returns how many tables reported.
    int Load() {
        Restart();
        reported = 0;
        Data().InitTableConfig({WholeRun(), [this](int) { Data().InitTable({WholeRun(), [this] { ++reported; }}); }});
        Step(4);
        return reported;
    }

    static DataManager& Data() { return DataManager::Instance(); }

private:
    int reported = 0;
};

}  // namespace game
