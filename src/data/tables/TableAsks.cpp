/*
 * Tells whether the tables hold what the code asks for by name, and words the complaint when they
 * do not. A key ask searches Global itself, while a row ask relies on the query and the sentence
 * it was built with. Missing returns nullopt for a row that is there, so a returned text means a
 * fault.
 */
#include "data/tables/TableAsks.h"

#include <fmt/format.h>

#include "data/queries/Lookup.h"
#include "data/tables/Tables.h"
#include "engine/base/Faults.h"

namespace game {

KeyAsk::KeyAsk(std::string_view name, std::string_view purpose, engine::SourcePlace where)
    : AskOf(engine::AskKind::Key, name, "tables/Global.csv", purpose, {}, where) {}

std::optional<std::string> KeyAsk::Missing(const std::string&, const std::string& name) const {
    if (FirstRow<Global>([&](const auto& row) { return row.VarName == name; })) return std::nullopt;
    return fmt::format("no row with VarName {}", name);
}

// `lacking` is kept as a view, so its text must outlive the ask, as a string literal does.
RowAsk::RowAsk(std::string_view pattern, std::string_view table, std::string_view lacking, std::string_view purpose,
               Finds finds, engine::AskValues values, engine::SourcePlace where)
    : AskOf(engine::AskKind::Row, pattern, table, purpose, std::move(values), where),
      lacking(lacking),
      finds(std::move(finds)) {}

std::optional<std::string> RowAsk::Missing(const std::string&, const std::string& name) const {
    if (finds(name)) return std::nullopt;
    // The pattern is a run-time value, so fmt checks it here and not while compiling: a malformed
    // one throws when the row is missing.
    return fmt::format(fmt::runtime(lacking), name);
}

std::string RowAsk::Lacking(const engine::Asked<RowAsk>& row) const {
    return fmt::format(fmt::runtime(lacking), row.Name());
}

void ReportMissing(const engine::Asked<RowAsk>& row) {
    engine::Faults::Report("tables", engine::ContentFault(row.In(), row.GetAsk().Lacking(row)));
}

}  // namespace game
