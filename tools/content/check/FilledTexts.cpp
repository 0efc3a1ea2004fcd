// The texts that the game fills with values: those it always fills alike, and those of the towers, which it fills
// from their rows. Each must be given, and take as many values as it is filled with.

#include <regex>

#include "content/check/AskedTerms.h"
#include "content/check/Checks.h"
#include "content/check/Refusal.h"
#include "content/check/Terms.h"
#include "core/saves/SaveNotices.h"
#include "data/DataManager.h"
#include "data/queries/Lookup.h"
#include "engine/assets/Localization.h"

namespace game::check {
namespace {

int TopLevel(TowerType type) {
    const DataManager& data = DataManager::Instance();
    if (TableOf(type) == TowerTable::Props) return data.GetPropsById(type) ? 1 : 0;
    int level = 0;
    while (!data.GetLevelUpPay(type, level + 1).empty()) ++level;
    return level;
}

std::string TableKeyOf(TowerType type) {
    switch (TableOf(type)) {
        case TowerTable::Production: return "tables/Production.csv";
        case TowerTable::Props: return "tables/Props.csv";
        case TowerTable::Door: return "tables/Door.csv";
        default: return "tables/Gun.csv";
    }
}

// The log names the term; the line names where it is given, or that it is given nowhere.
Reading::Reword TermAt(const Reading& reading, const std::string& asker) {
    return [&reading, asker](const std::string& line) -> std::optional<std::string> {
        static const std::regex unfit("The text for the term (.+) does not fit what is filled in");
        std::smatch found;
        if (std::regex_match(line, found, unfit)) {
            const auto place = Terms().find(found[1].str());
            if (place != Terms().end()) {
                return fmt::format("{}: line {}, {} does not take the values that the game fills in for {}",
                                   reading.Name(place->second.key), place->second.line, found[1].str(), asker);
            }
        }
        if (const auto term = Reading::MissingTerm(line)) {
            return fmt::format("{}: no file gives the term {}, which the game asks for {}", reading.Name("text"), *term,
                               asker);
        }
        return std::nullopt;
    };
}

void CheckTowers(const Reading& reading) {
    const DataManager& data = DataManager::Instance();
    for (TowerType type : AllTowerTypes) {
        for (int level = 1; level <= TopLevel(type); ++level) {
            const std::string asker = fmt::format("level {} of BuildingId {}", level, Code(type));
            for (Language language : {Language::English, Language::ChineseSimplified}) {
                reading.Run(
                    TableKeyOf(type),
                    [&] {
                        engine::Localization::SetLanguage(language);
                        data.GetName(type, level);
                        data.GetDescribe(type, level);
                    },
                    TermAt(reading, asker));
            }
        }
    }
}

}  // namespace

void CheckFilledTexts(const Reading& reading) {
    std::vector<AskedTerm> asked(AskedTerms.begin(), AskedTerms.end());
    // What the player is told of a save that fails, from where the game asks for it.
    asked.push_back({SaveNotices::CannotSaveTerm, 2});
    asked.push_back({SaveNotices::SavedAgainTerm, 0});
    for (const std::string_view cause : SaveNotices::CauseTerms) asked.push_back({cause, 0});
    for (const auto& [term, values] : asked) {
        const auto place = Terms().find(std::string(term));
        if (place == Terms().end()) {
            reading.Refuse("text", fmt::format("no file gives the term {}, which the game fills in", term));
        }
        for (std::size_t language = 0; language < LanguageNames.size(); ++language) {
            const int count = *place->second.places[language].count;
            if (count != values) {
                reading.Refuse(
                    place->second.key,
                    fmt::format("line {}, the {} text of {} has {} place{}, not the {} that the game fills in",
                                place->second.line, LanguageNames[language], term, count, count == 1 ? "" : "s",
                                values));
            }
        }
    }
    CheckTowers(reading);
}

}  // namespace game::check
