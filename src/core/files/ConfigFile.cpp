#include "core/files/ConfigFile.h"

#include <nlohmann/json.hpp>

#include "core/Prelude.h"
#include "engine/system/Files.h"

namespace game {

void ReadConfigFile(const std::string& name, const std::function<void(const Json&)>& read) {
    const std::filesystem::path file = Assets::Path("config/" + name + ".json");
    try {
        read(Json::parse(Files::Read(file)));
    } catch (const std::exception& error) {
        Fatal(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace game
