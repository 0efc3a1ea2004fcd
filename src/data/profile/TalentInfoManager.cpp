/*
 * Records bought talents in the player's save record and sums their effects by type. Initialize
 * has to run first, because the other members read the lists through the pointer it sets. Buying
 * appends to one of the two lists and saves at once, and the summing runs over both.
 */
#include "data/profile/TalentInfoManager.h"

#include "core/saves/SaveDataMgr.h"
#include "data/DataManager.h"
#include "data/profile/PlayerInfo.h"
#include "data/profile/PlayerSaveData.h"

namespace game {
namespace {

std::optional<TalentInfo> LastOf(const std::vector<TalentInfo>& talents) {
    if (talents.empty()) return std::nullopt;
    return talents.back();
}

}  // namespace

void TalentInfoManager::Initialize() {
    const auto record = SaveDataMgr::Instance().LoadData<PlayerSaveData>();
    // The pointer aims at a member of the record but shares ownership of the whole record, so a
    // talent pushed through it lands in the record itself.
    _unLockTalentData = {record, &record->unLockTalentData};
    // A tree row holds exactly one normal talent, so the number of rows is the number of normal
    // talents.
    _normalTalentCount = DataManager::Instance().GetAllTalentInfo().size();
}

void TalentInfoManager::UnLockNormalTalent(const TalentInfo& talent) {
    _unLockTalentData->TalentNormalList.push_back(talent);
    SaveData();
}

void TalentInfoManager::UnLockHighTalent(const TalentInfo& talent) {
    _unLockTalentData->TalentHighList.push_back(talent);
    SaveData();
}

void TalentInfoManager::SaveData() {
    SaveDataMgr::Instance().SaveData<PlayerSaveData>();
}

std::optional<TalentInfo> TalentInfoManager::GetLastNormalTalentInfo() const {
    return LastOf(_unLockTalentData->TalentNormalList);
}

std::optional<TalentInfo> TalentInfoManager::GetLastHighTalentInfo() const {
    return LastOf(_unLockTalentData->TalentHighList);
}

bool TalentInfoManager::IsAllNormalTalentUnlocked() const {
    return _unLockTalentData->TalentNormalList.size() == _normalTalentCount;
}

TalentSums TalentInfoManager::GetTalentAttr() const {
    using enum TalentAttributeType;
    TalentSums sums;
    for (const TalentInfo& talent : _unLockTalentData->TalentNormalList) Add(talent, sums);
    for (const TalentInfo& talent : _unLockTalentData->TalentHighList) Add(talent, sums);
    // Adding a zero effect leaves a listed type's sum as it is and enters a missing type with 0.
    for (auto type : {GunHarm, DoorBlood, DoorHarm, DoorRepair, MiningIncome}) Add({.AttributeType = type}, sums);
    return sums;
}

void TalentInfoManager::Add(const TalentInfo& talent, TalentSums& sums) {
    for (auto& [type, sum] : sums.entries) {
        if (type != talent.AttributeType) continue;
        // The addition is done in 64 bits so that it cannot overflow before the limit applies:
        // 9,900 plus 300 is stored as 10,000.
        sum = Bounded(std::int64_t{sum} + talent.Attribute, MaxTalentEffect);
        return;
    }
    sums.entries.emplace_back(talent.AttributeType, Bounded(talent.Attribute, MaxTalentEffect));
}

}  // namespace game
