// The summary and the tables, loaded as start-up loads them, and the start-up's own checks of them.

#include "data/tables/Tables.h"
#include "content/check/Checks.h"
#include "data/DataManager.h"
#include "data/tables/TavoObjectMgr.h"
#include "engine/base/Service.h"

namespace game::check {
namespace {

constexpr const char* SummaryKey = "tables/TavoSummary.json";

#define NAME_OF_TABLE(Table, COLUMNS) Table::ObjectName,
constexpr const char* TableNames[] = {ALL_TABLES(NAME_OF_TABLE)};
#undef NAME_OF_TABLE

}  // namespace

void CheckTables(const Reading& reading, const Frames& frames) {
    reading.Run(SummaryKey, [&] {
        DataManager::Instance().InitTableConfig({engine::WholeRun(), [](int) {}});
        frames();
    });
    // A table that the summary leaves out is never loaded, and the game finds it empty in the middle of a match.
    const auto& listed = TavoObjectMgr::summary()->TavoObjectsPath;
    for (const char* name : TableNames) {
        const std::string key = fmt::format("tables/{}.csv", name);
        if (std::ranges::find(listed, key) == listed.end()) {
            reading.Refuse(SummaryKey, fmt::format("TavoObjectsPath lacks {}, a table of the game", key));
        }
    }
    reading.Run("tables", [&] {
        DataManager::Instance().InitTable({engine::WholeRun(), [] {}});
        frames();
    });
    reading.Run("tables", [] { DataManager::Instance().CheckTables(); });
}

}  // namespace game::check
