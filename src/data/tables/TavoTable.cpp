/*
 * Reads CSV text into the typed columns of a table and serves cells and rows by key. Read matches
 * the columns to the header, then parses and checks the cells row by row, and throws at the first
 * one it refuses. Lookups go through a map from key to row index, which the first lookup after
 * reading builds. Row views are made when first asked for and then kept, so const lookups do write
 * to the mutable maps.
 */
#include "data/tables/TavoTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include "data/tables/ParseNumber.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Csv.h"
#include "engine/base/Log.h"
#include "engine/system/JsonField.h"

namespace game {
namespace {

// Longer than this, a cell is quoted and cut short even when it reads as a number.
constexpr std::size_t LongestNumber = 24;

[[noreturn]] void Refuse(int line, std::string_view why) {
    throw std::runtime_error(fmt::format("line {}, {}", line, why));
}

std::string Cells(std::size_t count) {
    return fmt::format("{} cell{}", count, count == 1 ? "" : "s");
}

std::string_view Trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

// A cell as a refusal shows it: a number as it stands, any other text quoted and cut short.
std::string Shown(const std::string& cell) {
    const std::string_view number = Trimmed(cell);
    if (number.empty()) return "empty";
    if (number.size() <= LongestNumber && ParseNumber<double>(number)) return std::string(number);
    return engine::Log::Quote(cell);
}

// What a cell of a number column must be: the column's range where it has one, else what the type holds.
template <class Number>
std::string Wanted(const TavoTable::Rule& rule) {
    constexpr bool whole = std::is_integral_v<Number>;
    const std::string_view kind = whole ? "a whole number" : "a number";
    // Without a range, a whole number can still fail by not fitting its type: 3000000000 is
    // refused in an int column, and the message then gives the limits of int.
    if (rule.kind != TavoTable::Rule::Kind::Range) {
        if (!whole) return std::string(kind);
        return engine::RangeInWords(kind, std::numeric_limits<Number>::lowest(), std::numeric_limits<Number>::max());
    }
    // A lower bound that the type cannot go below excludes nothing, so it is left out of the
    // wording.
    const bool noLeast = rule.least <= std::numeric_limits<Number>::lowest();
    return engine::RangeInWords(kind, noLeast ? std::nullopt : std::optional(rule.least), rule.most);
}

// What the cell should have been, when it breaks the rule.
template <class Cell>
std::optional<std::string> Breaks(const TavoTable::Rule& rule, const Cell& cell) {
    using Kind = TavoTable::Rule::Kind;
    if constexpr (std::is_same_v<Cell, std::string>) {
        if (rule.kind == Kind::Key) {
            if (engine::Assets::StaysInside(cell)) return std::nullopt;
            return "a path that stays inside the resources folder";
        }
        if (rule.kind == Kind::Text) {
            // The limit is in bytes, not characters: in UTF-8 a letter outside ASCII takes two or
            // more.
            if (engine::Log::IsText(cell) && cell.size() <= rule.most) return std::nullopt;
            return fmt::format("readable text of at most {} bytes", rule.most);
        }
        // An empty cell gives no talent; any other must be one, or the talent page would lose it without a word.
        if (rule.kind != Kind::Talent || Trimmed(cell).empty()) return std::nullopt;
        const std::size_t bar = cell.find('|');
        const auto amount = ParseNumber<int>(std::string_view(cell).substr(0, bar));
        // Without a bar, as in "5", there is no price and the cell is refused. Blanks around
        // either number are dropped, so "5 | 20" passes, but "5|20|3" fails because "20|3" is not
        // a number.
        const auto price = bar == cell.npos ? std::nullopt : ParseNumber<int>(std::string_view(cell).substr(bar + 1));
        if (amount && price && *amount >= 0 && *amount <= rule.most && *price >= 0 && *price <= rule.mostPrice) {
            return std::nullopt;
        }
        return fmt::format("a talent \"amount|price\" with an amount from 0 to {} and a price from 0 to {}",
                           engine::InWords(rule.most), engine::InWords(rule.mostPrice));
    } else {
        // Both bounds are allowed values. Kinds meant for texts put no limit on a number.
        if (rule.kind != Kind::Range || (cell >= rule.least && cell <= rule.most)) return std::nullopt;
        return Wanted<Cell>(rule);
    }
}

}  // namespace

// Values are appended, and a throw leaves the columns filled part of the way. A table is therefore
// read once, fresh from MakeTable, and dropped on failure.
void TavoTable::Read(std::string_view text) {
    // A last line without a line end is a row like any other: many editors save tables so.
    const std::vector<engine::CsvRow> rows = engine::ParseCsv(text);
    // A file with nothing but a header passes and gives a table without rows.
    if (rows.empty()) throw std::runtime_error("the file is empty, not a table with a header row");
    const engine::CsvRow& header = rows.front();

    std::vector<size_t> places;
    for (const Column& column : columns) {
        const auto found = std::ranges::find(header.cells, column.name);
        if (found == header.cells.end()) {
            Refuse(header.line, fmt::format("the header lacks the column {}", column.name));
        }
        // Columns are found by name, so the file may order them freely and carry extra ones. For
        // the columns Id and Name, the header "Name,Id" gives the places 1 and 0.
        places.push_back(found - header.cells.begin());
    }
    const size_t width = header.cells.size();
    for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
        const size_t cells = row->cells.size();
        // The count doubles as the index of the first header cell left without a value: 2 cells
        // under a header of 3 name header.cells[2]. That index exists only because the row is
        // shorter.
        if (cells < width) {
            Refuse(row->line, fmt::format("the row has {}, not the {} of the header: it ends before {}", Cells(cells),
                                          width, header.cells[cells]));
        }
        if (cells > width) {
            Refuse(row->line, fmt::format("the row has {}, not the {} of the header", Cells(cells), width));
        }
        for (size_t i = 0; i < columns.size(); ++i) {
            const std::string& cell = row->cells[places[i]];
            const Rule& rule = columns[i].rule;
            const auto refuse = [&](std::string_view wanted) {
                Refuse(row->line, fmt::format("{} is {}, not {}", columns[i].name, Shown(cell), wanted));
            };
            std::visit(
                [&](auto* values) {
                    using Cell = typename std::remove_pointer_t<decltype(values)>::value_type;
                    // Text is stored as it stands, blanks included. The branch must be chosen
                    // while compiling, since ParseNumber cannot be built for strings.
                    if constexpr (std::is_same_v<Cell, std::string>) {
                        values->push_back(cell);
                    } else {
                        const auto number = ParseNumber<Cell>(cell);
                        // Refuse throws, so the next line never dereferences an empty number.
                        if (!number) refuse(Wanted<Cell>(rule));
                        values->push_back(*number);
                    }
                    if (const auto wanted = Breaks(rule, values->back())) refuse(*wanted);
                },
                columns[i].values);
        }
    }
}

const TavoTable::Rule* TavoTable::RuleOf(std::string_view column) const {
    const auto found = std::ranges::find(columns, column, &Column::name);
    return found == columns.end() ? nullptr : &found->rule;
}

void TavoTable::InitKeyMap() const {
    if (inited) return;
    // try_emplace keeps the first index of a repeated key: the keys 5, 7, 5 give 5 at row 0 and 7
    // at row 1.
    for (size_t i = 0; i < Keys().size(); ++i) mainKeyMap.try_emplace(Keys()[i], i);
    // Stays false while there are no keys, so a lookup made before Read does not fix an empty map
    // for good.
    inited = !Keys().empty();
}

template <class T>
const T& TavoTable::CellOr(const std::vector<T>& column, int key, const T& fallback) const {
    InitKeyMap();
    const auto found = mainKeyMap.find(key);
    return found == mainKeyMap.end() || found->second >= column.size() ? fallback : column[found->second];
}

const int& TavoTable::Cell(const std::vector<int>& column, int key) const {
    // Static because a reference to it is returned and may be held by a row's field.
    static constexpr int none = 0;
    return CellOr(column, key, none);
}

const float& TavoTable::Cell(const std::vector<float>& column, int key) const {
    static constexpr float none = 0;
    return CellOr(column, key, none);
}

const std::string& TavoTable::Cell(const std::vector<std::string>& column, int key) const {
    static const std::string none;
    return CellOr(column, key, none);
}

const TavoTable::View* TavoTable::FindView(int key) const {
    InitKeyMap();
    // Checked before rowMap is indexed, since operator[] would add an entry for a key that the
    // table lacks.
    if (!mainKeyMap.contains(key)) return nullptr;
    const View*& view = rowMap[key];
    // `view` refers to the map's slot, so the assignment also remembers the row for the next call.
    // The pointer stays valid as `views` grows, because the vector moves the owners and not the
    // rows.
    if (!view) view = views.emplace_back(MakeView(key)).get();
    return view;
}

const std::vector<std::unique_ptr<TavoTable::View>>& TavoTable::AllViews() const {
    InitKeyMap();
    // Both sizes count distinct keys, so a repeated key does not force another pass. With the keys
    // 5, 7, 9 and 7 fetched earlier, the order becomes 7, 5, 9.
    if (views.size() < mainKeyMap.size()) {
        for (int key : Keys()) FindView(key);
    }
    return views;
}

const std::vector<int>& TavoTable::Keys() const {
    // The first column must be an int column; std::get throws for another type.
    return *std::get<std::vector<int>*>(columns.front().values);
}

}  // namespace game
