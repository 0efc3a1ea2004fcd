#include "data/tables/TavoSummary.h"

#include <nlohmann/json.hpp>

namespace game {

TavoSummary::TavoSummary(const std::string& json) : TavoObject(ObjectName) {
    const auto members = nlohmann::ordered_json::parse(json);
    members.at("TavoObjectPosition").get_to(TavoObjectPosition);
    members.at("TavoObjectsPath").get_to(TavoObjectsPath);
}

}  // namespace game
