#include "data/tables/TavoSummary.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/system/Json.h"

namespace game {
namespace {

// Far more than the game has. Each listed table is read and kept for the whole run.
constexpr std::size_t MostTables = 100;

}  // namespace

TavoSummary::TavoSummary(const std::string& json) : TavoObject(ObjectName) {
    const engine::Json members = engine::ReadJson(json, engine::JsonLimit::Config);
    const engine::Json& position = members.at("TavoObjectPosition");
    if (!position.is_number_integer() || position.get<std::int64_t>() < int(ResourcesPosition::Invalid) ||
        position.get<std::int64_t>() > int(ResourcesPosition::External)) {
        throw std::runtime_error("\"TavoObjectPosition\" is not 0, 1 or 2");
    }
    TavoObjectPosition = ResourcesPosition(position.get<int>());
    members.at("TavoObjectsPath").get_to(TavoObjectsPath);
    if (TavoObjectsPath.size() > MostTables) {
        throw std::runtime_error(fmt::format("\"TavoObjectsPath\" lists more than {} tables", MostTables));
    }
}

}  // namespace game
