/*
 * Finds a table row's line by parsing its CSV file on the first call for that key and keeping the
 * result until the program ends.
 */
#include "content/check/Lines.h"

#include <map>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Csv.h"
#include "engine/system/Files.h"

namespace game::check {

int LineOf(const std::string& tableKey, std::size_t row) {
    static std::map<std::string, std::vector<engine::CsvRow>> read;
    auto found = read.find(tableKey);
    if (found == read.end()) {
        found = read.emplace(tableKey, engine::ParseCsv(engine::Files::Read(engine::Assets::Path(tableKey)))).first;
    }
    // The header comes first.
    const auto& rows = found->second;
    // With a header and two rows, row 1 reads rows[2], while row 2, which RowIndex gives for an Id
    // it does not find, yields 0.
    return row + 1 < rows.size() ? rows[row + 1].line : 0;
}

}  // namespace game::check
