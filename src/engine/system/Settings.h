#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/assets/Ask.h"

namespace engine {

using Json = nlohmann::ordered_json;

// A member of settings.json that the code reads, and where the code picks by its value, the values it knows:
// "Dev", "Online" and the rest for the game server; true and false for a flag. Resolved by the settings' own reader.
//
//     const SettingAsk BundleUrl{"bundle_url", "addresses the bundle server"};
//     root = Settings::Text(BundleUrl);
class SettingAsk : public AskOf<SettingAsk> {
public:
    SettingAsk(std::string_view pattern, std::string_view purpose, std::vector<std::string> choices = {},
               AskValues values = {}, engine::SourcePlace where = engine::SourcePlace::current());

    const std::vector<std::string> choices;

    std::optional<std::string> Missing(const std::string& in, const std::string& name) const override;
    std::vector<std::string> Choices() const override { return choices; }
};

// The deployment settings: resources/settings.json, with the members of --settings FILE in place of its own.
// Read once at the start, so safe from any thread. Asking for a member that the shipped file lacks throws, naming
// that file.
namespace Settings {

const Json& Get(const Asked<SettingAsk>& name);
std::string Text(const Asked<SettingAsk>& name);
// For tests, which name a member themselves: the code asks for its own through a SettingAsk.
const Json& GetNamed(const std::string& name);
std::string TextNamed(const std::string& name);

// For the platform layer, before the game starts: the address of a service that it runs itself.
void Supply(const Asked<SettingAsk>& name, const std::string& text);

// For the engine. A malformed file, an unknown member or a value of the wrong kind is fatal: every setting is a
// text, but for a few that are true or false, and a key has its own length.
void Load();

}  // namespace Settings
}  // namespace engine
