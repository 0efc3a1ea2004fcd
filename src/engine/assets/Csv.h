#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct CsvRow {
    int line;  // in the file, from 1
    std::vector<std::string> cells;
};

// Comma-separated rows; a cell in double quotes may hold commas, line breaks and doubled quotes. Empty lines and
// lines that start with # are skipped, and the last line needs no line end. Throws, naming the line, when a quote
// is never closed.
std::vector<CsvRow> ParseCsv(std::string_view text);

}  // namespace engine
