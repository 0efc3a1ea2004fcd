#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "content/check/Reading.h"
#include "data/tables/TavoObjectMgr.h"

namespace game::check {

// The line of a table's file that holds its row of that index, from 0, as the game's CSV reader counts lines.
int LineOf(const std::string& tableKey, std::size_t row);

// A table as the game loaded it.
template <class Table>
const Table& Rows() {
    return *TavoObjectMgr::GetObject<Table>();
}

template <class Table>
std::string KeyOf() {
    return fmt::format("tables/{}.csv", Table::ObjectName);
}

// The index of the row with that Id, which the game finds, as the first row of a key hides any later one.
template <class Table>
std::size_t RowIndex(int id) {
    const auto& ids = Rows<Table>().Id;
    return std::ranges::find(ids, id) - ids.begin();
}

// Refuses the row of that index for `why`, which follows its line.
template <class Table>
[[noreturn]] void RefuseRow(const Reading& reading, std::size_t row, const std::string& why) {
    reading.Refuse(KeyOf<Table>(), fmt::format("line {}, {}", LineOf(KeyOf<Table>(), row), why));
}

}  // namespace game::check
