#include "core/files/LanguageManager.h"

#include <map>

#include "core/files/PrefsManager.h"
#include "core/utils/Tools.h"
#include "engine/assets/Localization.h"
#include "engine/system/Files.h"

namespace game::LanguageManager {
namespace {

constexpr const char* LanguageKey = "UserLanguage";
constexpr const char* LocationPath = "config/Localization.txt";
// Far more than the editor's few texts.
constexpr std::size_t TableBytes = 1 << 20;

enum Column { KeyColumn = 0, KindColumn = 1, ChineseColumn = 4 };

struct State {
    int languageType = English;
    std::map<std::string, std::string> languageDict;
};

void SetDefaultType() {
    const int system = Application::SystemLanguage() == Language::ChineseSimplified ? ChineseSimplified : English;
    ChangeLanguage(PrefsManager::Instance().GetInt(LanguageKey, system));
}

std::string GetLanguageConfig() {
    return Service<State>().languageType == ChineseSimplified ? LanguageConfig::CN : LanguageConfig::EN;
}

void LoadLanguageDictByTxt() {
    const std::filesystem::path file = Assets::Path(LocationPath);
    try {
        ReadTable(Files::Read(file, TableBytes));
    } catch (const std::exception& error) {
        Fatal(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace

void Init() {
    SetDefaultType();
    LoadLanguageDictByTxt();
}

void ReadTable(const std::string& text) {
    State& state = Service<State>();
    state.languageDict.clear();
    const auto column = static_cast<Column>(std::stoi(GetLanguageConfig()) + 2);
    int number = 0;
    for (const std::string& row : Tools::Split(text, '\n')) {
        ++number;
        if (row.empty()) continue;
        const std::vector<std::string> cells = Tools::Split(row, ',');
        // The row's number, not its text: a row may be as long as the file.
        const auto cell = [&](Column wanted) {
            if (wanted >= std::ssize(cells)) throw std::runtime_error(fmt::format("row {} is short", number));
            return cells[wanted];
        };
        if (cell(KindColumn) != "Text") continue;
        if (!state.languageDict.emplace(cell(KeyColumn), cell(cell(column).empty() ? ChineseColumn : column)).second) {
            throw std::runtime_error(fmt::format("row {} repeats a key", number));
        }
    }
}

void ChangeLanguage(int languageType) {
    Service<State>().languageType = languageType;
    PrefsManager::Instance().SaveInt(LanguageKey, languageType);
    Localization::SetLanguage(languageType == ChineseSimplified ? Language::ChineseSimplified : Language::English);
}

std::string GetStr(const std::string& key) {
    const auto& texts = Service<State>().languageDict;
    return !key.empty() && texts.contains(key) ? texts.at(key) : ErrorTest;
}

}  // namespace game::LanguageManager
