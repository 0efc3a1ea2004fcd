#pragma once

#include <fmt/format.h>

#include <string>

#include "engine/assets/Localization.h"

// The map editor's language choice, kept in the preferences, and its own table of texts.
namespace game::LanguageManager {

// Language codes as the preferences hold them.
inline constexpr int English = 10;
inline constexpr int ChineseSimplified = 40;
inline constexpr const char* ErrorTest = "键不正确或文字丢失";

// A language's text stands in the table's column of this number + 2.
namespace LanguageConfig {
inline constexpr const char* EN = "1";
inline constexpr const char* CN = "2";
}  // namespace LanguageConfig

// A missing table, a short line or a repeated key ends the run, with the file and the line.
void Init();
// Reads the table from its text in the current language; the lines before a short or repeated one stay, and that
// one throws std::runtime_error naming its line. Init reads the shipped table through this.
void ReadTable(const std::string& text);
// Does not read the table again.
void ChangeLanguage(int languageType);

// ErrorTest for a key that the table lacks.
std::string GetStr(const std::string& key);

// The places are filled as Localization fills them; a text whose places do not fit the arguments stands as it is.
template <class... Args>
std::string GetStrFormat(const std::string& key, const Args&... args) {
    const std::string text = GetStr(key);
    if (text.empty()) return ErrorTest;
    return engine::Localization::FillPlaces(text, {fmt::format("{}", args)...}).value_or(text);
}

}  // namespace game::LanguageManager
