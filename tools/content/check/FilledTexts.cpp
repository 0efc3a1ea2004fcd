// The texts of the towers, which the game fills from their rows: each must be given, and take as many values as its
// row fills in. The texts that the game always fills alike are asked for where the game fills them.

#include <regex>

#include "content/check/Checks.h"
#include "content/check/Refusal.h"
#include "content/check/Terms.h"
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
        static const std::regex unfit("(?:[^ ]+: )?the text for the term (.+) does not fit what is filled in");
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
    CheckTowers(reading);
}

}  // namespace game::check
