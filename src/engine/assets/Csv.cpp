/*
 * Parses comma-separated text in one forward pass. Reader takes lines from TextLines and eats each
 * from the front, cell by cell; a quoted cell pulls in further lines by itself. The first row kept
 * is checked as the header, so comments may stand above it.
 */
#include "engine/assets/Csv.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/assets/TextLines.h"

namespace engine {
namespace {

class Reader {
public:
    explicit Reader(std::string_view text) : lines(text) {}

    std::vector<CsvRow> Rows() {
        std::vector<CsvRow> rows;
        while (NextLine()) {
            if (rest.empty() || rest.front() == '#') continue;
            // The row keeps the number of the line it starts on, even when a quoted cell moves the
            // reader on to later lines.
            CsvRow& row = rows.emplace_back(CsvRow{number, {}});
            // Each comma promises another cell, so "a," gives two, the second empty.
            do row.cells.push_back(Cell());
            while (Skip(","));
            if (rows.size() == 1) RefuseOtherSeparators(row.line, row.cells);
        }
        return rows;
    }

private:
    bool NextLine() {
        const auto line = lines.Next();
        if (!line) return false;
        number = line->number;
        rest = line->text;
        return true;
    }

    std::string Cell() {
        std::string cell;
        const int firstLine = number;
        // Each turn reads one quoted stretch, and a quote right behind a closing one starts
        // another turn. So "a""b" in the file reads a, then adds one quote and reads b, giving
        // a"b.
        for (bool first = true; Skip("\""); first = false) {
            if (!first) cell += '"';
            // A quoted cell runs on over line ends, each of which it holds as one '\n', whichever the file uses.
            for (cell += TakeUntil("\""); !Skip("\""); cell += TakeUntil("\"")) {
                if (!NextLine()) {
                    throw std::runtime_error(
                        fmt::format("line {}, the quote that opens a cell is never closed", firstLine));
                }
                cell += '\n';
            }
        }
        return cell += TakeUntil(",");
    }

    bool Skip(std::string_view prefix) {
        if (!rest.starts_with(prefix)) return false;
        rest.remove_prefix(prefix.size());
        return true;
    }

    std::string_view TakeUntil(std::string_view stops) {
        // Without a stop character, find_first_of gives npos and the whole rest is taken. The stop
        // itself stays in `rest` for Skip to test.
        const std::string_view taken = rest.substr(0, rest.find_first_of(stops));
        rest.remove_prefix(taken.size());
        return taken;
    }

    TextLines lines;
    // The rest of the line being read, and its number.
    std::string_view rest;
    int number = 0;
};

}  // namespace

void RefuseOtherSeparators(int line, const std::vector<std::string>& header) {
    // A header of several cells was split by commas, so semicolons or tabs within its names are no
    // cause for refusal.
    if (header.size() != 1) return;
    const std::string& cell = header.front();
    const auto semicolons = std::ranges::count(cell, ';'), tabs = std::ranges::count(cell, '\t');
    if (semicolons == 0 && tabs == 0) return;
    throw std::runtime_error(fmt::format("line {}, the header is separated by {}, not by the commas ',' that the game "
                                         "reads",
                                         line, semicolons >= tabs ? "semicolons ';'" : "tabs"));
}

std::vector<CsvRow> ParseCsv(std::string_view text) {
    return Reader(text).Rows();
}

}  // namespace engine
