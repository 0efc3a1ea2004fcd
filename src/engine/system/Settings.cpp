#include "engine/system/Settings.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "engine/system/Json.h"

namespace engine {
namespace {

struct Values {
    Json members;
};

struct KeyRule {
    const char* name;
    std::size_t length;
    bool hexadecimal;
};
constexpr KeyRule KeyRules[] = {{"save_key", 16, false},        {"data_key", 16, false},
                                {"client_id", 32, true},        {"client_secret", 32, true},
                                {"device_client_id", 32, true}, {"device_client_secret", 32, true}};

[[noreturn]] void Refuse(const std::filesystem::path& file, const std::string& why) {
    Fatal(fmt::format("{}: {}", file.string(), why));
}

// The reader's messages say where, never what: the file holds keys.
Json ReadObject(const std::filesystem::path& file) {
    std::string text;
    try {
        text = Files::Read(file, JsonLimit::Settings.bytes);
    } catch (const std::system_error& error) {
        Fatal(error.what());
    }
    Json json;
    try {
        json = ReadJson(text, JsonLimit::Settings);
    } catch (const JsonError& error) {
        Refuse(file, error.what());
    }
    if (!json.is_object()) Refuse(file, "the settings must be a JSON object");

    for (const auto& [name, length, hexadecimal] : KeyRules) {
        if (!json.contains(name)) continue;
        const std::string key = json[name].is_string() ? json[name].get<std::string>() : "";
        if (key.size() != length || (hexadecimal && key.find_first_not_of("0123456789abcdefABCDEF") != key.npos)) {
            Refuse(file,
                   fmt::format("\"{}\" must be {} {}characters", name, length, hexadecimal ? "hexadecimal " : ""));
        }
    }
    return json;
}

}  // namespace

void Settings::Load() {
    Json& members = Service<Values>().members = ReadObject(Application::ResourceFolder() / "settings.json");
    const auto& file = Application::Options().settingsFile;
    if (file.empty()) return;
    const Json overrides = ReadObject(file);
    for (const auto& [name, value] : overrides.items()) {
        if (!members.contains(name)) Refuse(file, fmt::format("there is no setting {}", Log::Quote(name)));
        if (std::string_view(value.type_name()) != members[name].type_name()) {
            Refuse(file, fmt::format("\"{}\" must be a {}", name, members[name].type_name()));
        }
        members[name] = value;
    }
}

const Json& Settings::Get(const std::string& name) {
    return Service<Values>().members.at(name);
}

void Settings::Supply(const std::string& name, const std::string& text) {
    Service<Values>().members.at(name) = text;
}

std::string Settings::Text(const std::string& name) {
    return Get(name).get<std::string>();
}

}  // namespace engine
