#include "engine/assets/Csv.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {
namespace {

class Reader {
public:
    explicit Reader(std::string_view text) : rest(text) {}

    std::vector<CsvRow> Rows() {
        Skip("\xEF\xBB\xBF");
        std::vector<CsvRow> rows;
        for (; !rest.empty(); ++line) {
            if (std::string_view("#\r\n").find(rest.front()) == rest.npos) {
                CsvRow& row = rows.emplace_back(CsvRow{line, {}});
                do row.cells.push_back(Cell());
                while (Skip(","));
            }
            TakeUntil("\n");
            Skip("\n");
        }
        return rows;
    }

private:
    std::string Cell() {
        std::string cell;
        const int firstLine = line;
        for (bool first = true; Skip("\""); first = false) {
            if (!first) cell += '"';
            const std::string_view quoted = TakeUntil("\"");
            if (!Skip("\"")) {
                throw std::runtime_error(
                    fmt::format("line {}, the quote that opens a cell is never closed", firstLine));
            }
            line += std::count(quoted.begin(), quoted.end(), '\n');
            cell += quoted;
        }
        return cell += TakeUntil(",\r\n");
    }

    bool Skip(std::string_view prefix) {
        if (!rest.starts_with(prefix)) return false;
        rest.remove_prefix(prefix.size());
        return true;
    }

    std::string_view TakeUntil(std::string_view stops) {
        const std::string_view taken = rest.substr(0, rest.find_first_of(stops));
        rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view rest;
    int line = 1;
};

}  // namespace

std::vector<CsvRow> ParseCsv(std::string_view text) {
    return Reader(text).Rows();
}

}  // namespace engine
