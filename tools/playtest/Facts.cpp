/*
 * Gathers the state of the running game into one flat JSON object, read afresh from the game's
 * managers at each call. The object grows in layers: screens and time scale come first, the
 * profile's values join once loading is complete, and the match's values join while the player has
 * a room. A key whose layer is absent is left out, so a reader has to check for it first.
 */
#include "playtest/Facts.h"

#include <nlohmann/json.hpp>

#include "battle/match/Brennock.h"
#include "core/startup/GameManager.h"
#include "core/ui/UIManager.h"
#include "data/PlayerDataManager.h"
#include "data/profile/MapInfoManager.h"
#include "data/profile/PlayerInfoManager.h"
#include "data/profile/TalentInfoManager.h"
#include "core/saves/SaveDataMgr.h"
#include "core/saves/SettingData.h"
#include "sdk/ads/AdUtils.h"
#include "playtest/Sight.h"
#include "screens/guide/GuideManager.h"
#include "screens/guide/novice/NoviceGuidePopu.h"
#include "towers/attack/GunTower.h"
#include "towers/TowerManager.h"

namespace playtest {
namespace {

// Talents are bought in order, so the last one's id tells how many there are.
int TalentCount() {
    constexpr int FirstHighId = 1000;
    // With a last normal id of 12 and a last high id of 1002 the count is 12 + (1002 - 1000 + 1) =
    // 15. A list without a last talent adds 0.
    const auto normal = TalentInfoManager::Instance().GetLastNormalTalentInfo();
    const auto high = TalentInfoManager::Instance().GetLastHighTalentInfo();
    return (normal ? normal->Id : 0) + (high ? high->Id - FirstHighId + 1 : 0);
}

}  // namespace

Json ReadFacts() {
    Json facts{{"screens", ScreensShown()}, {"time_scale", Time::Scale()}};
    // Until loading is complete the managers below are not asked, yet a failed start can still
    // report its screens.
    if (!GameManager::Instance() || !GameManager::Instance()->completeLoad) return facts;

    const PlayerInfo& player = PlayerInfoManager::Instance().Player();
    facts["gems"] = player.Gem;
    facts["level"] = player.playerLevel;
    facts["maps_passed"] = MapInfoManager::Instance().GetPassedMapCount();
    facts["talents"] = TalentCount();
    facts["store_videos"] = AdUtils::GetStoreGemAdCount();
    facts["sound"] = !SaveDataMgr::Instance().LoadData<SettingData>()->mute;
    // 0 not begun, 1 under way, 2 finished.
    facts["guide"] = static_cast<int>(GuideManager::Instance().GetGuide(GuideDefine::Guide1)->guideState);
    if (const auto card = UIManager::Instance()->GetViewInstance<NoviceGuidePopu>(); card && card->isShowing) {
        facts["task"] = card->step;
        facts["task_done"] = card->hasComplete;
    }

    if (const auto room = Brennock::Instance()->GetPlayerRoom()) {
        const TowerManager& towers = TowerManager::Instance();
        facts["coins"] = PlayerDataManager::Instance().Coins();
        facts["electric"] = PlayerDataManager::Instance().Electric();
        facts["towers"] = towers.GetTowers(room).size();
        facts["door_level"] = towers.HighestLevel(TowerType::DoorTower, room);
        // Without a gun the key is left out rather than set to 0, so a script that compares it
        // fails instead of reading a made-up value.
        if (const auto gun = towers.GetTower<GunTower>(room)) facts["gun_attack"] = gun->GetAttack();
        facts["dig_level"] = towers.HighestLevel(TowerType::DigTower, room);
    }
    return facts;
}

}  // namespace playtest
