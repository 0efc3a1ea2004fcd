#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

using Json = nlohmann::ordered_json;

// The deployment settings: resources/settings.json, with the members of --settings FILE in place of its own.
// Read once at the start, so safe from any thread. Asking for a member that the shipped file lacks throws, naming
// that file.
namespace Settings {

const Json& Get(const std::string& name);
std::string Text(const std::string& name);

// For the platform layer, before the game starts: the address of a service that it runs itself.
void Supply(const std::string& name, const std::string& text);

// For the engine. A malformed file, an unknown member or a value of the wrong kind is fatal: every setting is a
// text, but for a few that are true or false, and a key has its own length.
void Load();

}  // namespace Settings
}  // namespace engine
