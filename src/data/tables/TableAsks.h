#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/Ask.h"

namespace game {

// A value of Global.csv that the code reads by its VarName. A name that the table lacks would read as 0, a
// radius or a time of nothing, so the build refuses it and play tells it as a fault of the table.
//
//     const KeyAsk DroneStayRadius{"drone_stay_radius", "the drone keeps from the zombie it fights"};
//     radius = data.GetGlobalValue(DroneStayRadius);
class KeyAsk : public engine::AskOf<KeyAsk> {
public:
    explicit KeyAsk(std::string_view name, std::string_view purpose,
                    engine::SourcePlace where = engine::SourcePlace::current());

    std::optional<std::string> Missing(const std::string& in, const std::string& name) const override;
};

// A row that the code looks up in a table by a value of its own: a tower kind's row, a character, the n-th
// nickname. `finds` answers whether the table has it, by the game's own query; `lacking` says what is missing, with
// {0} for the name: "no row with BuildingId {0}".
class RowAsk : public engine::AskOf<RowAsk> {
public:
    using Finds = std::function<bool(const std::string& name)>;

    RowAsk(std::string_view pattern, std::string_view table, std::string_view lacking, std::string_view purpose,
           Finds finds, engine::AskValues values = {}, engine::SourcePlace where = engine::SourcePlace::current());

    std::optional<std::string> Missing(const std::string& in, const std::string& name) const override;
    // The line that play tells when the row is not there: "tables/Props.csv: no row with BuildingId 203".
    std::string Lacking(const engine::Asked<RowAsk>& row) const;

private:
    std::string_view lacking;
    Finds finds;
};

// Tells, once a stretch of play, that the table lacks the row, as a fault of its content.
void ReportMissing(const engine::Asked<RowAsk>& row);

}  // namespace game
