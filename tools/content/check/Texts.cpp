// The texts of text/ and the editor's language table, read by the game's readers, and the places in each text.

#include "content/check/Checks.h"
#include "content/check/Refusal.h"
#include "content/check/Terms.h"
#include "core/files/LanguageManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentFiles.h"
#include "engine/assets/Localization.h"
#include "engine/system/Files.h"

namespace game::check {
namespace {

void CheckPlaces(const Reading& reading, const std::string& key, const engine::Localization::TermTexts& entry) {
    std::array<Places, 2> places;
    for (std::size_t language = 0; language < places.size(); ++language) {
        places[language] = Places::Of(entry.texts[language]);
        const Places& found = places[language];
        if (!found.count) {
            reading.Refuse(key, fmt::format("line {}, the {} text of {} has a place that is not {{0}}, {{1}} and so on",
                                            entry.line, LanguageNames[language], entry.term));
        }
        if (found.gap >= 0) {
            reading.Refuse(key,
                           fmt::format("line {}, the {} text of {} has no place {{{}}} below its {{{}}}: the "
                                       "places are numbered from {{0}} without a gap",
                                       entry.line, LanguageNames[language], entry.term, found.gap, *found.count - 1));
        }
    }
    if (places[0].count != places[1].count) {
        reading.Refuse(key,
                       fmt::format("line {}, {} has {} place{} in English and {} in Chinese, not the same", entry.line,
                                   entry.term, *places[0].count, *places[0].count == 1 ? "" : "s", *places[1].count));
    }
    Terms().try_emplace(entry.term, TermPlace{key, entry.line, places});
}

}  // namespace

std::map<std::string, TermPlace>& Terms() {
    static std::map<std::string, TermPlace> terms;
    return terms;
}

void CheckTexts(const Reading& reading) {
    // The game reads every file of the folder at its first text, and ends the run at the first fault.
    reading.Run("text", [] { engine::Localization::Has("Menu/start"); });
    for (const auto& file : engine::ContentFiles::In(engine::Assets::Path("text"), ".csv")) {
        const std::string key = "text/" + file.filename().string();
        for (const auto& entry : engine::Localization::ReadTerms(engine::Files::Read(engine::Assets::Path(key)))) {
            CheckPlaces(reading, key, entry);
        }
    }

    // The editor's own table, in each language the editor shows.
    const std::string table = "config/Localization.txt";
    for (int language : {LanguageManager::English, LanguageManager::ChineseSimplified}) {
        reading.Run(table, [&] {
            LanguageManager::ChangeLanguage(language);
            LanguageManager::ReadTable(engine::Files::Read(engine::Assets::Path(table)));
        });
    }
}

}  // namespace game::check
