/*
 * Expands the column lists of Tables.h into the bodies of the table classes and a factory that
 * makes a table by name. A constructor registers its columns in list order and then attaches the
 * rules by index, so both must come from the same list. The first column listed is the key by
 * which TavoTable finds rows.
 */
#include "data/tables/Tables.h"

#include "data/tables/ColumnRules.h"

namespace game {

// Pairs the name that the CSV header must spell with the address of the member array that Read
// fills: Hp gives {"Hp", &Hp}. The pointers lead into the table itself, so they hold only because
// a table is never copied.
#define LIST_COLUMN(Type, Column, Rule) {#Column, &Column},
// Keeps the rule alone, which makes an array parallel to the columns: entry i belongs to column i.
#define RULE_OF(Type, Column, Rule) Rule,

// The rules are spelled out in the namespace of their words, where no table or column hides them.
#define DEFINE_TABLE(Table, COLUMNS)                                                               \
    namespace TableRules {                                                                         \
    constexpr Rule Table##Rules[] = {COLUMNS(RULE_OF)};                                            \
    }                                                                                              \
    Table::Row::Row(const Table& table, int key) : View(key), tavoObject(table) {}                 \
    Table::Table() : TavoTable(ObjectName) {                                                       \
        columns = {COLUMNS(LIST_COLUMN)};                                                          \
        for (size_t i = 0; i < columns.size(); ++i) columns[i].rule = TableRules::Table##Rules[i]; \
    }                                                                                              \
    const Table::Row* Table::GetRow(int key) const {                                               \
        return static_cast<const Row*>(FindView(key));                                             \
    }                                                                                              \
    std::vector<const Table::Row*> Table::GetRows() const {                                        \
        std::vector<const Row*> rows;                                                              \
        rows.reserve(AllViews().size());                                                           \
        for (const auto& view : AllViews()) rows.push_back(static_cast<const Row*>(view.get()));   \
        return rows;                                                                               \
    }                                                                                              \
    std::unique_ptr<TavoTable::View> Table::MakeView(int key) const {                              \
        return std::make_unique<Row>(*this, key);                                                  \
    }

// The fields of a Row are references, bound to array elements when the row is made. Rows must
// therefore be fetched after Read has filled the arrays, since an array that grew later would
// leave them dangling.
ALL_TABLES(DEFINE_TABLE)

#define MAKE_IF_NAMED(Table, COLUMNS) \
    if (name == Table::ObjectName) return std::make_shared<Table>();

std::shared_ptr<TavoTable> MakeTable(std::string_view name) {
    // One exact comparison for each table, case included: "characterlevel" finds its class,
    // "CharacterLevel" falls through to null.
    ALL_TABLES(MAKE_IF_NAMED)
    return nullptr;
}

}  // namespace game
