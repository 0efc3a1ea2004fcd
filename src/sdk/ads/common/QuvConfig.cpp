/*
 * Turns a JSON settings asset into a QuvConfig, within the size and parsing limits of
 * JsonLimit::Config, and turns a standard exception on the way into a log entry.
 */
#include "sdk/ads/common/QuvConfig.h"

#include <nlohmann/json.hpp>

#include "core/Prelude.h"
#include "engine/system/Files.h"
#include "engine/system/Json.h"
#include "engine/system/JsonField.h"

namespace game {

QuvConfig QuvConfig::Load(const std::string& name) {
    const auto file = Assets::Path(name + ".json");
    try {
        // The reader's messages say where, never what: the file holds keys.
        const auto json = ReadJson(Files::Read(file, JsonLimit::Config.bytes), JsonLimit::Config);
        const JsonField config(json);
        // The texts fill the struct by position, so their order must follow its fields.
        return {config.Text("rovidudApiToken_droid", ""), config.Text("rovidudAppKey_droid", ""),
                config.Text("rovidudApiToken_iOS", ""), config.Text("rovidudAppKey_iOS", "")};
    } catch (const std::exception& error) {
        Log::Error(fmt::format("The ad settings {} cannot be used: {}", file.string(), error.what()));
        return {};
    }
}

}  // namespace game
