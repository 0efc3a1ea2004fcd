#pragma once

#include <optional>

#include "core/Singleton.h"
#include "data/profile/TalentInfo.h"

namespace game {

// The talents the user has bought, and their summed effect. Order, player level and gems are the caller's to check.
class TalentInfoManager : public Singleton<TalentInfoManager> {
public:
    void Initialize() override;

    void UnLockNormalTalent(const TalentInfo& talent);
    void UnLockHighTalent(const TalentInfo& talent);
    void SaveData();

    std::optional<TalentInfo> GetLastNormalTalentInfo() const;
    std::optional<TalentInfo> GetLastHighTalentInfo() const;
    bool IsAllNormalTalentUnlocked() const;
    // Lists every type, with 0 for one that no bought talent has. A sum stops at MaxTalentEffect.
    TalentSums GetTalentAttr() const;
    static void Add(const TalentInfo& talent, TalentSums& sums);

private:
    // The record's own lists of bought talents.
    std::shared_ptr<UnLockTalentData> _unLockTalentData;
    size_t _normalTalentCount = 0;
};

}  // namespace game
