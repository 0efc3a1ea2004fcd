#include "engine/system/Settings.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "engine/system/Json.h"
#include "engine/system/JsonField.h"

namespace engine {
namespace {

struct Values {
    Json members;
};

// Every setting is a text, but for these, which are true or false.
constexpr std::string_view Flags[] = {"device_login_online"};

struct KeyRule {
    const char* name;
    std::size_t length;
    bool hexadecimal;
};
constexpr KeyRule KeyRules[] = {{"save_key", 16, false},        {"data_key", 16, false},
                                {"client_id", 32, true},        {"client_secret", 32, true},
                                {"device_client_id", 32, true}, {"device_client_secret", 32, true}};

std::filesystem::path ShippedFile() {
    return Application::ResourceFolder() / "settings.json";
}

[[noreturn]] void Refuse(const std::filesystem::path& file, const std::string& why) {
    Fatal(fmt::format("{}: {}", file.string(), why));
}

// A key is checked for its length and letters, and never shown: it is a secret.
void CheckKey(const JsonField& value, const KeyRule& rule) {
    const std::string wanted = fmt::format("{} {}characters", rule.length, rule.hexadecimal ? "hexadecimal " : "");
    if (!value.Value().is_string()) value.Refuse("a text of " + wanted);
    const std::string key = value.Text();
    if (key.size() != rule.length ||
        (rule.hexadecimal && key.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)) {
        value.RefuseBecause("is a text, but not one of " + wanted);
    }
}

// A setting of the kind that it has in the shipped file, or for the shipped file itself, of the kind it is meant to
// have.
void CheckValue(const std::string& name, const JsonField& value, const Json* shipped) {
    if (const auto rule = std::ranges::find(KeyRules, name, &KeyRule::name); rule != std::end(KeyRules)) {
        CheckKey(value, *rule);
        return;
    }
    const bool flag = shipped ? shipped->is_boolean() : std::ranges::find(Flags, name) != std::end(Flags);
    if (flag) {
        value.Bool();
    } else {
        value.Text();
    }
}

// The reader's messages say where, never what: the file holds keys. The members of a file given to --settings
// must be settings of the shipped file, of the same kind.
Json ReadObject(const std::filesystem::path& file, const Json* shipped) {
    std::string text;
    try {
        text = Files::Read(file, JsonLimit::Settings.bytes);
    } catch (const std::system_error& error) {
        Fatal(error.what());
    }
    Json json;
    try {
        json = ReadJson(text, JsonLimit::Settings);
        for (const auto& [name, value] : JsonField(json).Members()) {
            const Json* same = nullptr;
            if (shipped) {
                const auto found = shipped->find(name);
                if (found == shipped->end()) value.RefuseBecause("is no setting");
                same = &*found;
            }
            CheckValue(name, value, same);
        }
    } catch (const JsonError& error) {
        Refuse(file, error.what());
    }
    return json;
}

// A setting that the shipped file lacks, or one of another kind than asked for, is a fault of the shipped file,
// as a file given to --settings can hold only what that one holds.
Json& Member(const std::string& name) {
    Json& members = Service<Values>().members;
    const auto found = members.find(name);
    if (found == members.end()) throw JsonFieldError(fmt::format("{}: {} is missing", ShippedFile().string(), name));
    return *found;
}

}  // namespace

void Settings::Load() {
    Json& members = Service<Values>().members = ReadObject(ShippedFile(), nullptr);
    const auto& file = Application::Options().settingsFile;
    if (file.empty()) return;
    const Json overrides = ReadObject(file, &members);
    for (const auto& [name, value] : overrides.items()) members[name] = value;
}

const Json& Settings::Get(const Asked<SettingAsk>& name) {
    return Member(name.Name());
}

const Json& Settings::GetNamed(const std::string& name) {
    return Member(name);
}

void Settings::Supply(const Asked<SettingAsk>& name, const std::string& text) {
    Member(name.Name()) = text;
}

std::string Settings::Text(const Asked<SettingAsk>& name) {
    return TextNamed(name.Name());
}

SettingAsk::SettingAsk(std::string_view pattern, std::string_view purpose, std::vector<std::string> choices,
                       AskValues values, engine::SourcePlace where)
    : AskOf(AskKind::Setting, pattern, "settings.json", purpose, std::move(values), where),
      choices(std::move(choices)) {}

std::optional<std::string> SettingAsk::Missing(const std::string&, const std::string& name) const {
    const Json& members = Service<Values>().members;
    const auto found = members.find(name);
    if (found == members.end()) return fmt::format("no member \"{}\"", name);
    if (choices.empty()) return std::nullopt;
    const std::string value = found->is_string() ? found->get<std::string>() : found->dump();
    if (std::ranges::find(choices, value) != choices.end()) return std::nullopt;
    std::string wanted;
    for (std::size_t at = 0; at < choices.size(); ++at) {
        wanted += (at == 0 ? "" : at + 1 == choices.size() ? " or " : ", ") + choices[at];
    }
    return fmt::format("\"{}\" is {}, not {}", name, Log::Quote(value), wanted);
}

std::string Settings::TextNamed(const std::string& name) {
    const JsonField value(Member(name), name);
    try {
        return value.Text();
    } catch (const JsonFieldError& error) {
        throw JsonFieldError(fmt::format("{}: {}", ShippedFile().string(), error.what()));
    }
}

}  // namespace engine
