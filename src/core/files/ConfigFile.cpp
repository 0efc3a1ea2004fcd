/*
 * Reads, parses and hands over one config file, turning failures into Fatal. `read` is called
 * once, before the function returns, so it may capture locals by reference.
 */
#include "core/files/ConfigFile.h"

#include <nlohmann/json.hpp>

#include "core/Prelude.h"
#include "engine/system/Files.h"
#include "engine/system/Json.h"

namespace game {

void ReadConfigFile(const std::string& name, const std::function<void(const JsonField&)>& read) {
    const std::filesystem::path file = Assets::Path("config/" + name + ".json");
    std::string text;
    try {
        text = Files::Read(file, JsonLimit::Config.bytes);
    } catch (const std::system_error& error) {
        Fatal(error.what());
    }
    try {
        const Json json = ReadJson(text, JsonLimit::Config);
        // Runs inside the try, so a callback can throw for a bad value and have the file's path
        // put before its message.
        read(JsonField(json));
    } catch (const std::exception& error) {
        Fatal(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace game
