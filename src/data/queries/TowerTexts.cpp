/*
 * Composes the names and descriptions shown for towers and picks their pictures. Descriptions
 * branch on the table that holds the tower kind, and numbers from its row are filled into
 * localized texts. Without a row, the kind's plain description is used instead. Gun descriptions
 * are the exception, as they are put together line by line from the gun's values.
 */
#include <fmt/format.h>

#include "core/assets/AssetPathUtil.h"
#include "data/DataManager.h"
#include "data/queries/Lookup.h"
#include "engine/assets/Localization.h"

namespace game {
namespace {

// The table holds whole numbers in finer units than the text shows: a Distance of 35 reads as 3.5,
// and an Area of 250 as 2.5.
constexpr float DistancePerUnit = 10;
constexpr float AreaPerUnit = 100;

std::vector<engine::Ask::Fill> TowerCodes() {
    std::vector<int> codes;
    for (TowerType type : AllTowerTypes) codes.push_back(Code(type));
    return engine::FillsOf(codes);
}

const TermAsk TowerName{
    "Device/{0}/Name", 0, "names the tower kind in its panels", {"the BuildingId of every tower kind", TowerCodes}};
const TermAsk LevelName{"Device/Common/Level_N", 1, "names a tower above its first level"};
// Where its row gives no number, the text stands as it is; the check of the towers' texts fills each from its row.
const TermAsk TowerDesc{"Device/{0}/Desc",
                        TermAsk::AsItsRowFills,
                        "describes the tower kind in its panels",
                        {"the BuildingId of every tower kind", TowerCodes}};
const TermAsk MineYield{"Device/101/Desc", 1, "describes a seam that yields one coin a second"};
const TermAsk MineYields{"Device/101/Descs", 1, "describes a seam that yields more coins a second"};
const TermAsk GeneratorYield{"Device/102/Desc", 1, "describes the power that a generator makes"};
const TermAsk Damage{"Device/Common/Damage", 0, "heads a gun's damage in its description"};
const TermAsk AttackRange{"Device/Common/AttackRange", 0, "heads a gun's range in its description"};
const TermAsk DamageRange{"Device/Common/DamageRange", 0, "heads a gun's blast radius in its description"};

}  // namespace

// Level 1 shows the kind's own name. Any other level uses one text shared by all kinds, which
// takes the level number and not the kind.
std::string DataManager::GetName(TowerType type, int curLevel) const {
    if (curLevel == 1) return Localization::Get(TowerName(Code(type)));
    return Localization::Format(LevelName, curLevel);
}

std::string DataManager::GetDescribe(TowerType type, int curLevel) const {
    switch (TableOf(type)) {
        case TowerTable::Production: return GetProductionDesc(type, curLevel);
        case TowerTable::Props: return GetPropsDesc(type);
        case TowerTable::Door: return GetDoorDesc(type, curLevel);
        case TowerTable::Gun: return GetGunDesc(type, curLevel);
        default: return {};
    }
}

std::string DataManager::GetProductionDesc(TowerType type, int level) const {
    const auto* row = GetProductionByIDLevel(type, level);
    // Mining is tested before electricity, so a row with both is described by its coins. A yield
    // of 1 has its own singular text.
    if (row && row->Mining > 0) return Localization::Format(row->Mining > 1 ? MineYields : MineYield, row->Mining);
    if (row && row->ProductionElectric > 0) return Localization::Format(GeneratorYield, row->ProductionElectric);
    return Localization::Get(TowerDesc(Code(type)));
}

// The type just selects the text, while the health comes from the door row of that level.
std::string DataManager::GetDoorDesc(TowerType type, int level) const {
    const auto* row = GetDoorByLevel(level);
    return row ? Localization::Format(TowerDesc(Code(type)), row->Hp) : Localization::Get(TowerDesc(Code(type)));
}

// The order of the calls is the order of the lines. Harm 12, Distance 35 and Area 0 give two
// lines, with 12 and 3.5, and no blast radius.
std::string DataManager::GetGunDesc(TowerType type, int level) const {
    const auto* row = GetGunByLevel(type, level);
    if (!row) return Localization::Get(TowerDesc(Code(type)));
    std::string text;
    AppendDesc(Damage, static_cast<float>(row->Harm), text);
    AppendDesc(AttackRange, static_cast<float>(row->Distance) / DistancePerUnit, text);
    AppendDesc(DamageRange, static_cast<float>(row->Area) / AreaPerUnit, text);
    return text;
}

std::string DataManager::GetPropsDesc(TowerType type) const {
    const auto* row = GetPropsById(type);
    // A Result of 0 means that there is no number to show, so the text is fetched without filling
    // it.
    return row && row->Result != 0 ? Localization::Format(TowerDesc(Code(type)), row->Result)
                                   : Localization::Get(TowerDesc(Code(type)));
}

void DataManager::AppendDesc(const engine::Asked<engine::TermAsk>& term, float value, std::string& builder) const {
    // A value of 0 or less leaves its line out, heading included.
    if (value <= 0) return;
    // The break goes in front of a line and not after it, so the text neither starts nor ends with
    // an empty line, whichever values are left out.
    if (!builder.empty()) builder += '\n';
    // The g format drops trailing zeros, so 12 is shown as 12 and 3.5 as 3.5.
    builder += Localization::Get(term) + ": " + GetHighLightText(fmt::format("{:.7g}", value));
}

std::string DataManager::GetHighLightText(const std::string& text) const {
    // These are rich text tags, which the label that shows the text has to interpret.
    return "<color=#C6494E><size=50>" + text + "</size></color>";
}

std::string DataManager::Replace(std::string text) const {
    // Turns the two characters backslash and n, as typed in a text, into one real line break. The
    // search resumes at the break just written, which cannot match again, so the loop ends.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
    return text;
}

std::optional<engine::Asked<engine::PictureAsk>> DataManager::GetIconPath(TowerType type, int level) const {
    switch (type) {
        case TowerType::DigTower: return AssetPathUtil::GetMineIcon(level);
        case TowerType::GeneratorTower: return AssetPathUtil::GetGeneratorIcon(level);
        case TowerType::Mining1Tower:
        case TowerType::Mining2Tower:
        // The three mining kinds differ by code and not by level, so the level is ignored here.
        case TowerType::Mining3Tower: return AssetPathUtil::GetMiningIcon(Code(type));
        case TowerType::DoorTower: return AssetPathUtil::GetDoorIcon(level);
        case TowerType::GunTower: return AssetPathUtil::GetGunIcon(level);
        case TowerType::RocketGunTower: return AssetPathUtil::GetRocketGun(level);
        default:
            // Props share one branch, so a new kind of theirs needs no case here. What remains,
            // such as the drones, has no icon, and the caller must handle the empty result.
            if (TableOf(type) == TowerTable::Props) return AssetPathUtil::GetPropIcon(Code(type));
            return std::nullopt;
    }
}

std::optional<engine::Asked<engine::PictureAsk>> DataManager::GetSpritePath(TowerType type, int level) const {
    // The dig tower is the one kind whose picture on the map differs from its icon in the panels.
    if (type == TowerType::DigTower) return AssetPathUtil::GetMineMapIcon(level);
    return GetIconPath(type, level);
}

}  // namespace game
