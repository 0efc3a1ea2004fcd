#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "data/tables/TavoObject.h"

namespace game {

// What all design tables share: typed columns of equal length, keyed by the first one, and the row views that are
// made on demand and then live as long as the table. The first row with a given key hides any later one.
class TavoTable : public TavoObject {
public:
    // What a column's cells must be beyond their type, where the game would otherwise overflow, run out of memory,
    // loop for ever or read outside its folder. Each column of Tables.h is declared with its rule.
    struct Rule {
        enum class Kind {
            None,    // whatever the type holds
            Range,   // a number from `least` to `most`
            Key,     // a text that names a place inside the resources folder
            Talent,  // empty, or "amount|price" with an amount from 0 to `most` and a price from 0 to `mostPrice`
            Text,    // readable text, no control characters but tabs and line ends, of at most `most` bytes
        };
        Kind kind = Kind::None;
        double least = 0, most = 0, mostPrice = 0;
    };

    // Fills the columns from CSV text with a header row; the last row needs no line end. A missing column, a short
    // row, a cell that is not the number it should be, or one that breaks its column's rule, throws an error that
    // names the line and the column, what stands there and what belongs there.
    void Read(std::string_view text);

    void InitKeyMap() const;

    // The rule of the column with that name; null when the table has no such column.
    const Rule* RuleOf(std::string_view column) const;

protected:
    struct View {
        explicit View(int key) : mainKey(key) {}
        virtual ~View() = default;
        const int mainKey;
    };

    struct Column {
        std::string_view name;
        std::variant<std::vector<int>*, std::vector<float>*, std::vector<std::string>*> values;
        Rule rule;
    };

    using TavoObject::TavoObject;

    // The column's value in the row with this key; zero or the empty text when there is no such row.
    const int& Cell(const std::vector<int>& column, int key) const;
    const float& Cell(const std::vector<float>& column, int key) const;
    const std::string& Cell(const std::vector<std::string>& column, int key) const;

    const View* FindView(int key) const;
    // Every key's view, in the order the views were made.
    const std::vector<std::unique_ptr<View>>& AllViews() const;

    std::vector<Column> columns;

private:
    virtual std::unique_ptr<View> MakeView(int key) const = 0;

    const std::vector<int>& Keys() const;
    template <class T>
    const T& CellOr(const std::vector<T>& column, int key, const T& fallback) const;

    mutable bool inited = false;
    mutable std::unordered_map<int, size_t> mainKeyMap;
    mutable std::unordered_map<int, const View*> rowMap;
    mutable std::vector<std::unique_ptr<View>> views;
};

}  // namespace game

// A table class is spelled out from its list of columns, `COLUMN(type, Name, rule) ...`. For each column it gets the
// public array `Name`, the lookup `Get_Name(key)` and the field `Row::Name`, which refers into the array. Only the
// preprocessor can make those names. DEFINE_TABLE in Tables.cpp supplies the other bodies.
#define TABLE_COLUMN(Type, Column, Rule)      \
    std::vector<Type> Column;                 \
    const Type& Get_##Column(int key) const { \
        return Cell(Column, key);             \
    }
#define TABLE_ROW_FIELD(Type, Column, Rule) const Type& Column = tavoObject.Get_##Column(mainKey);

#define DECLARE_TABLE(Table, COLUMNS)                                                   \
    class Table final : public TavoTable {                                              \
    public:                                                                             \
        static constexpr const char* ObjectName = #Table;                               \
        COLUMNS(TABLE_COLUMN)                                                           \
        struct Row : View {                                                             \
            Row(const Table& table, int key);                                           \
            const Table& tavoObject;                                                    \
            COLUMNS(TABLE_ROW_FIELD)                                                    \
        };                                                                              \
        Table();                                                                        \
        /* Null when no row has the key. */                                             \
        const Row* GetRow(int key) const;                                               \
        /* In table order, except that rows fetched by GetRow beforehand come first. */ \
        std::vector<const Row*> GetRows() const;                                        \
                                                                                        \
    private:                                                                            \
        std::unique_ptr<View> MakeView(int key) const override;                         \
    };
