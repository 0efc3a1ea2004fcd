#include "data/tables/TavoSummary.h"

#include <fmt/format.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "data/tables/Tables.h"
#include "engine/system/JsonField.h"

namespace game {
namespace {

// Far more than the game has. Each listed table is read and kept for the whole run.
constexpr std::size_t MostTables = 100;

}  // namespace

TavoSummary::TavoSummary(const std::string& json) : TavoObject(ObjectName) {
    const engine::Json document = engine::ReadJson(json, engine::JsonLimit::Config);
    const engine::JsonField summary(document);
    TavoObjectPosition = summary["TavoObjectPosition"].Member(ResourcesPosition::Invalid, ResourcesPosition::External);
    const engine::JsonField paths = summary["TavoObjectsPath"];
    if (paths.Size() > MostTables) {
        paths.RefuseBecause(fmt::format("lists {} tables, not at most {}", paths.Size(), MostTables));
    }
    for (const engine::JsonField& path : paths.Elements()) {
        // A table is known by the name of its file. The path is not quoted: the line names its place.
        std::string text = path.Text();
        if (!MakeTable(std::filesystem::path(text).stem().string())) path.RefuseBecause("names no table of the game");
        TavoObjectsPath.push_back(std::move(text));
    }
}

}  // namespace game
