/*
 * Maps a tower kind to the table that describes it, and offers the row lookups that the queries
 * share. RowsOf and RowByKey fetch the table from TavoObjectMgr, and FirstRow scans what RowsOf
 * returns.
 */
#pragma once

#include <vector>

#include "data/TowerType.h"
#include "data/tables/TavoObjectMgr.h"

namespace game {

// The table that holds a tower kind's prices and values.
enum class TowerTable { None, Production, Props, Door, Gun };

// There is no default label, so a compiler that checks switches can point out a new tower kind
// left without a table.
constexpr TowerTable TableOf(TowerType type) {
    using enum TowerType;
    switch (type) {
        case DigTower:
        case GeneratorTower:
        case Mining1Tower:
        case Mining2Tower:
        case Mining3Tower: return TowerTable::Production;
        case ATMTower:
        case RepairStationTower:
        case RefrigeratorTower:
        case TrapTower:
        case ThornTower: return TowerTable::Props;
        case DoorTower: return TowerTable::Door;
        case GunTower:
        case DronesTower:
        case RocketGunTower: return TowerTable::Gun;
    }
    return TowerTable::None;
}

// A table that is not loaded, as in the map editor, has no rows.
template <class Table>
std::vector<const typename Table::Row*> RowsOf() {
    const Table* table = TavoObjectMgr::GetObject<Table>();
    return table ? table->GetRows() : std::vector<const typename Table::Row*>{};
}

// Looks up by the table's own key. Null means either that the key has no row or that the table is
// not loaded.
template <class Table>
const typename Table::Row* RowByKey(int key) {
    const Table* table = TavoObjectMgr::GetObject<Table>();
    return table ? table->GetRow(key) : nullptr;
}

// Tests rows in the order GetRows gives them, so the first of several matches wins. Each call
// builds the list of row pointers anew, which matters in code that runs often.
template <class Table, class Test>
const typename Table::Row* FirstRow(Test matches) {
    for (const auto* row : RowsOf<Table>()) {
        if (matches(*row)) return row;
    }
    return nullptr;
}

}  // namespace game
