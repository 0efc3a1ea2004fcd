// The table loader. The first line names the table whose columns and rules the rest is read by, so that one run
// covers them all; "TavoSummary" is the list of tables.
#include "Shared.h"
#include "data/tables/Tables.h"
#include "data/tables/TavoSummary.h"

namespace {

// Reads the rows, then asks for each by its key as the game's queries do.
template <class Table>
void ReadAs(std::string_view text) {
    Table table;
    try {
        table.Read(text);
    } catch (const std::exception& error) {
        fuzz::Refused(error);
        return;
    }
    for (const auto* row : table.GetRows()) {
        if (table.GetRow(row->mainKey) != row) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = fuzz::Text(data, size);
    fuzz::Reading(input);
    const std::size_t end = input.find('\n');
    const std::string_view name = std::string_view(input).substr(0, end);
    const std::string_view text = end == input.npos ? std::string_view() : std::string_view(input).substr(end + 1);
#define READ_IF_NAMED(Table, COLUMNS) \
    if (name == #Table) ReadAs<game::Table>(text);
    ALL_TABLES(READ_IF_NAMED)
#undef READ_IF_NAMED
    if (name == game::TavoSummary::ObjectName) {
        try {
            game::TavoSummary summary{std::string(text)};
        } catch (const std::exception& error) {
            fuzz::Refused(error);
        }
    }
    return 0;
}
