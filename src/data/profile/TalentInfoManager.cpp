#include "data/profile/TalentInfoManager.h"

#include "data/DataManager.h"
#include "data/profile/PlayerSaveData.h"

namespace game {
namespace {

UnLockTalentData& Unlocked() {
    return PlayerSaveData::Loaded().unLockTalentData;
}

std::optional<TalentInfo> LastOf(const std::vector<TalentInfo>& talents) {
    if (talents.empty()) return std::nullopt;
    return talents.back();
}

}  // namespace

void TalentInfoManager::Initialize() {
    PlayerSaveData::Loaded();
    _normalTalentCount = DataManager::Instance().GetAllTalentInfo().size();
}

void TalentInfoManager::UnLockNormalTalent(const TalentInfo& talent) {
    Unlocked().TalentNormalList.push_back(talent);
    SaveData();
}

void TalentInfoManager::UnLockHighTalent(const TalentInfo& talent) {
    Unlocked().TalentHighList.push_back(talent);
    SaveData();
}

void TalentInfoManager::SaveData() {
    PlayerSaveData::Loaded().SetDirty();
}

std::optional<TalentInfo> TalentInfoManager::GetLastNormalTalentInfo() const {
    return LastOf(Unlocked().TalentNormalList);
}

std::optional<TalentInfo> TalentInfoManager::GetLastHighTalentInfo() const {
    return LastOf(Unlocked().TalentHighList);
}

bool TalentInfoManager::IsAllNormalTalentUnlocked() const {
    return Unlocked().TalentNormalList.size() == _normalTalentCount;
}

TalentSums TalentInfoManager::GetTalentAttr() const {
    using enum TalentAttributeType;
    TalentSums sums;
    for (const TalentInfo& talent : Unlocked().TalentNormalList) Add(talent, sums);
    for (const TalentInfo& talent : Unlocked().TalentHighList) Add(talent, sums);
    for (auto type : {GunHarm, DoorBlood, DoorHarm, DoorRepair, MiningIncome}) Add({.AttributeType = type}, sums);
    return sums;
}

void TalentInfoManager::Add(const TalentInfo& talent, TalentSums& sums) {
    for (auto& [type, sum] : sums.entries) {
        if (type != talent.AttributeType) continue;
        sum += talent.Attribute;
        return;
    }
    sums.entries.emplace_back(talent.AttributeType, talent.Attribute);
}

}  // namespace game
