/*
 * Keeps the chosen language and the dictionary of texts in one shared State. Init settles the
 * language before it loads the table, because ReadTable picks its text column from that language
 * once per read. ReadTable throws errors that name a line, and LoadLanguageDictByTxt puts the
 * file's path in front and makes them fatal. GetStr then only looks keys up.
 */
#include "core/files/LanguageManager.h"

#include <map>
#include <utility>

#include "core/files/PrefsManager.h"
#include "core/utils/Tools.h"
#include "engine/assets/Csv.h"
#include "engine/assets/Localization.h"
#include "engine/assets/TextLines.h"
#include "engine/system/Files.h"
#include "engine/system/JsonField.h"

namespace game::LanguageManager {
namespace {

constexpr const char* LanguageKey = "UserLanguage";
constexpr const char* LocationPath = "config/Localization.txt";
// Far more than the editor's few texts.
constexpr std::size_t TableBytes = 1 << 20;

// Column 2, a note, is not read but still counts: English text needs a line of at least four
// cells, Chinese text five.
enum Column { KeyColumn = 0, KindColumn = 1, EnglishColumn = 3, ChineseColumn = 4 };

// The cells up to that one, as a refusal names them.
std::string ColumnsTo(Column last) {
    static constexpr const char* names[] = {"key", "kind", "note", "English", "Chinese"};
    std::string listed;
    // For EnglishColumn this gives "key, kind, note and English". The names are indexed by Column,
    // so the unread note needs its place among them.
    for (int i = 0; i <= last; ++i) listed += fmt::format("{}{}", i == 0 ? "" : i == last ? " and " : ", ", names[i]);
    return listed;
}

struct State {
    int languageType = English;
    std::map<std::string, std::string> languageDict;
};

void SetDefaultType() {
    const int system = Application::SystemLanguage() == Language::ChineseSimplified ? ChineseSimplified : English;
    // The system's language counts only while no choice is stored. ChangeLanguage also saves what
    // it is given, so from the second start on the stored number decides.
    ChangeLanguage(PrefsManager::Instance().GetInt(LanguageKey, system));
}

// Any code but ChineseSimplified counts as English, so an unknown number in the preferences still
// leads to a column.
std::string GetLanguageConfig() {
    return Service<State>().languageType == ChineseSimplified ? LanguageConfig::CN : LanguageConfig::EN;
}

void LoadLanguageDictByTxt() {
    const std::filesystem::path file = Assets::Path(LocationPath);
    try {
        ReadTable(Files::Read(file, TableBytes));
    } catch (const Files::FileTooLong& error) {
        Fatal(fmt::format("{}: {}", file.string(), error.Reason()));
    } catch (const std::system_error& error) {
        // Has to stand before std::exception, a base of this type that would catch it first. The
        // code's message is the bare reason, since the path is already in front.
        Fatal(fmt::format("{}: {}", file.string(), error.code().message()));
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
    // However the text was read, no longer one is taken.
    if (text.size() > TableBytes) {
        throw std::runtime_error(
            fmt::format("it is longer than the {} bytes that a table of texts may hold", engine::Grouped(TableBytes)));
    }
    State& state = Service<State>();
    // Cleared only after the length test, so a text refused as too long leaves the old table in
    // use.
    state.languageDict.clear();
    const Column column = GetLanguageConfig() == LanguageConfig::CN ? ChineseColumn : EnglishColumn;
    // Where each key was given, for a repeat.
    std::map<std::string, int> lines;
    TextLines rows(text);
    bool header = true;
    while (const auto row = rows.Next()) {
        const int number = row->number;
        if (row->text.empty()) continue;
        const std::vector<std::string> cells = Tools::Split(std::string(row->text), ',');
        // The exchange makes this check run once, on the first line that is not empty. That line
        // then goes on like the others, and is passed over below unless its kind is "Text".
        if (std::exchange(header, false)) RefuseOtherSeparators(number, cells);
        // The line's number, not its text: a line may be as long as the file.
        const auto cell = [&](Column wanted) {
            if (wanted >= std::ssize(cells)) {
                throw std::runtime_error(fmt::format("line {} has {} cell{}, not the {} of {}", number, cells.size(),
                                                     cells.size() == 1 ? "" : "s", wanted + 1, ColumnsTo(wanted)));
            }
            return cells[wanted];
        };
        // Lines of other kinds are skipped, yet even they need two cells, since `cell` throws on a
        // shorter line.
        if (cell(KindColumn) != "Text") continue;
        const std::string& key = cell(KeyColumn);
        // An empty text in the chosen column is replaced by the Chinese one. An English line
        // therefore needs its fifth cell only when its fourth is empty.
        if (!state.languageDict.emplace(key, cell(cell(column).empty() ? ChineseColumn : column)).second) {
            throw std::runtime_error(fmt::format("line {} gives the key of line {} again", number, lines.at(key)));
        }
        // Each key that the dictionary accepts is noted here and both maps start empty, so
        // `lines.at` finds the earlier line of any repeat.
        lines.emplace(key, number);
    }
}

void ChangeLanguage(int languageType) {
    Service<State>().languageType = languageType;
    PrefsManager::Instance().SaveInt(LanguageKey, languageType);
    Localization::SetLanguage(languageType == ChineseSimplified ? Language::ChineseSimplified : Language::English);
}

std::string GetStr(const std::string& key) {
    const auto& texts = Service<State>().languageDict;
    // An empty key gives ErrorTest even if the table has a line with an empty key.
    return !key.empty() && texts.contains(key) ? texts.at(key) : ErrorTest;
}

}  // namespace game::LanguageManager
