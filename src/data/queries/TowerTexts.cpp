#include <fmt/format.h>

#include "core/assets/AssetPathUtil.h"
#include "data/DataManager.h"
#include "data/queries/Lookup.h"
#include "engine/assets/Localization.h"

namespace game {
namespace {

constexpr float DistancePerUnit = 10;
constexpr float AreaPerUnit = 100;

std::string DescTerm(TowerType type) {
    return fmt::format("Device/{}/Desc", Code(type));
}

}  // namespace

std::string DataManager::GetName(TowerType type, int curLevel) const {
    if (curLevel == 1) return Localization::Get(fmt::format("Device/{}/Name", Code(type)));
    return Localization::Format("Device/Common/Level_N", curLevel);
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
    if (row && row->Mining > 0)
        return Localization::Format(row->Mining > 1 ? "Device/101/Descs" : "Device/101/Desc", row->Mining);
    if (row && row->ProductionElectric > 0) return Localization::Format("Device/102/Desc", row->ProductionElectric);
    return Localization::Get(DescTerm(type));
}

std::string DataManager::GetDoorDesc(TowerType type, int level) const {
    const auto* row = GetDoorByLevel(level);
    return row ? Localization::Format(DescTerm(type), row->Hp) : Localization::Get(DescTerm(type));
}

std::string DataManager::GetGunDesc(TowerType type, int level) const {
    const auto* row = GetGunByLevel(type, level);
    if (!row) return Localization::Get(DescTerm(type));
    std::string text;
    AppendDesc("Device/Common/Damage", static_cast<float>(row->Harm), text);
    AppendDesc("Device/Common/AttackRange", static_cast<float>(row->Distance) / DistancePerUnit, text);
    AppendDesc("Device/Common/DamageRange", static_cast<float>(row->Area) / AreaPerUnit, text);
    return text;
}

std::string DataManager::GetPropsDesc(TowerType type) const {
    const auto* row = GetPropsById(type);
    return row && row->Result != 0 ? Localization::Format(DescTerm(type), row->Result)
                                   : Localization::Get(DescTerm(type));
}

void DataManager::AppendDesc(const std::string& term, float value, std::string& builder) const {
    if (value <= 0) return;
    if (!builder.empty()) builder += '\n';
    builder += Localization::Get(term) + ": " + GetHighLightText(fmt::format("{:.7g}", value));
}

std::string DataManager::GetHighLightText(const std::string& text) const {
    return "<color=#C6494E><size=50>" + text + "</size></color>";
}

std::string DataManager::Replace(std::string text) const {
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
    return text;
}

std::optional<engine::Asked<engine::PictureAsk>> DataManager::GetIconPath(TowerType type, int level) const {
    switch (type) {
        case TowerType::DigTower: return AssetPathUtil::GetMineIcon(level);
        case TowerType::GeneratorTower: return AssetPathUtil::GetGeneratorIcon(level);
        case TowerType::Mining1Tower:
        case TowerType::Mining2Tower:
        case TowerType::Mining3Tower: return AssetPathUtil::GetMiningIcon(Code(type));
        case TowerType::DoorTower: return AssetPathUtil::GetDoorIcon(level);
        case TowerType::GunTower: return AssetPathUtil::GetGunIcon(level);
        case TowerType::RocketGunTower: return AssetPathUtil::GetRocketGun(level);
        default:
            if (TableOf(type) == TowerTable::Props) return AssetPathUtil::GetPropIcon(Code(type));
            return std::nullopt;
    }
}

std::optional<engine::Asked<engine::PictureAsk>> DataManager::GetSpritePath(TowerType type, int level) const {
    if (type == TowerType::DigTower) return AssetPathUtil::GetMineMapIcon(level);
    return GetIconPath(type, level);
}

}  // namespace game
