#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct CsvRow {
    int line;  // in the file, from 1
    std::vector<std::string> cells;
};

// Comma-separated rows, in the lines that TextLines reads: LF, CRLF or CR line ends and a byte-order mark are all
// taken, and the last line needs no line end. A cell in double quotes may hold commas, doubled quotes and line
// breaks, each of which it keeps as one '\n'. Empty lines and lines that start with # are skipped. Throws, naming
// the line, when a quote is never closed, and when the first row is a header separated otherwise
// (RefuseOtherSeparators).
std::vector<CsvRow> ParseCsv(std::string_view text);

// Throws when a table's header, on that line, reads as one cell that holds semicolons or tabs: a spreadsheet saved
// the table with those between its cells, and the author should hear so rather than of a missing column.
void RefuseOtherSeparators(int line, const std::vector<std::string>& header);

}  // namespace engine
