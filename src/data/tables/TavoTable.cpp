#include "data/tables/TavoTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include "data/tables/ParseNumber.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Csv.h"
#include "engine/base/Log.h"

namespace game {
namespace {

[[noreturn]] void Refuse(int line, std::string_view column, std::string_view why) {
    throw std::runtime_error(fmt::format("line {}, column {}: {}", line, column, why));
}

bool Append(std::vector<std::string>& column, const std::string& cell) {
    column.push_back(cell);
    return true;
}

template <class Number>
bool Append(std::vector<Number>& column, const std::string& cell) {
    const auto number = ParseNumber<Number>(cell);
    if (number) column.push_back(*number);
    return number.has_value();
}

// The reason a cell breaks the rule, or nothing.
template <class Cell>
std::optional<std::string> Breaks(const TavoTable::Rule& rule, const Cell& cell) {
    using Kind = TavoTable::Rule::Kind;
    if constexpr (std::is_same_v<Cell, std::string>) {
        if (rule.kind == Kind::Key) {
            if (engine::Assets::StaysInside(cell)) return std::nullopt;
            return fmt::format("{} leads out of the resources folder", engine::Log::Quote(cell));
        }
        if (rule.kind == Kind::Text) {
            if (engine::Log::IsText(cell) && cell.size() <= rule.most) return std::nullopt;
            return fmt::format("{} is not a text of at most {} bytes", engine::Log::Quote(cell), rule.most);
        }
        // A cell that is no talent at all gives none; one that is must have a sound amount and price.
        const std::size_t bar = cell.find('|');
        if (rule.kind != Kind::Talent || bar == cell.npos) return std::nullopt;
        const auto amount = ParseNumber<int>(std::string_view(cell).substr(0, bar));
        const auto price = ParseNumber<int>(std::string_view(cell).substr(bar + 1));
        if (!amount || !price || (*amount >= 0 && *amount <= rule.most && *price >= 0 && *price <= rule.mostPrice)) {
            return std::nullopt;
        }
        return fmt::format("{} is not a talent with an amount from 0 to {} and a price from 0 to {}",
                           engine::Log::Quote(cell), rule.most, rule.mostPrice);
    } else {
        if (rule.kind != Kind::Range || (cell >= rule.least && cell <= rule.most)) return std::nullopt;
        return cell < rule.least ? fmt::format("{} is less than {}", cell, rule.least)
                                 : fmt::format("{} is more than {}", cell, rule.most);
    }
}

}  // namespace

void TavoTable::Read(std::string_view text) {
    // Every table is saved with a line end after its last row: one that stops inside a line was cut short, and its
    // lost rows would be missed without a word.
    if (!text.empty() && text.back() != '\n') {
        throw std::runtime_error("the last line has no line end: the file is cut short");
    }
    std::vector<engine::CsvRow> rows = engine::ParseCsv(text);
    if (rows.empty()) rows.push_back({1, {}});
    const engine::CsvRow& header = rows.front();

    std::vector<size_t> places;
    for (const Column& column : columns) {
        const auto found = std::ranges::find(header.cells, column.name);
        if (found == header.cells.end()) Refuse(header.line, column.name, "the header lacks this column");
        places.push_back(found - header.cells.begin());
    }
    for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
        const size_t width = header.cells.size();
        if (row->cells.size() < width) Refuse(row->line, header.cells[row->cells.size()], "the row ends before it");
        if (row->cells.size() > width) Refuse(row->line, header.cells.back(), "the row goes on after the last column");
        for (size_t i = 0; i < columns.size(); ++i) {
            const std::string& cell = row->cells[places[i]];
            if (!std::visit([&](auto* values) { return Append(*values, cell); }, columns[i].values)) {
                const bool whole = std::holds_alternative<std::vector<int>*>(columns[i].values);
                Refuse(row->line, columns[i].name,
                       fmt::format("{} is not a {}number", engine::Log::Quote(cell), whole ? "whole " : ""));
            }
            for (const Rule& rule : rules) {
                if (rule.column != columns[i].name) continue;
                const auto why =
                    std::visit([&](auto* values) { return Breaks(rule, values->back()); }, columns[i].values);
                if (why) Refuse(row->line, rule.column, *why);
            }
        }
    }
}

void TavoTable::InitKeyMap() const {
    if (inited) return;
    for (size_t i = 0; i < Keys().size(); ++i) mainKeyMap.try_emplace(Keys()[i], i);
    inited = !Keys().empty();
}

template <class T>
const T& TavoTable::CellOr(const std::vector<T>& column, int key, const T& fallback) const {
    InitKeyMap();
    const auto found = mainKeyMap.find(key);
    return found == mainKeyMap.end() || found->second >= column.size() ? fallback : column[found->second];
}

const int& TavoTable::Cell(const std::vector<int>& column, int key) const {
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
    if (!mainKeyMap.contains(key)) return nullptr;
    const View*& view = rowMap[key];
    if (!view) view = views.emplace_back(MakeView(key)).get();
    return view;
}

const std::vector<std::unique_ptr<TavoTable::View>>& TavoTable::AllViews() const {
    InitKeyMap();
    if (views.size() < mainKeyMap.size()) {
        for (int key : Keys()) FindView(key);
    }
    return views;
}

const std::vector<int>& TavoTable::Keys() const {
    return *std::get<std::vector<int>*>(columns.front().values);
}

}  // namespace game
