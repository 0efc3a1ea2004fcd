/*
 * Works on the loaded record in place: a gem change is bounded, marks the record dirty and is then
 * announced, so listeners find the new total.
 */
#include "data/profile/PlayerInfoManager.h"

#include "core/events/EventManager.h"
#include "core/sound/SoundManager.h"
#include "core/saves/SaveDataMgr.h"
#include "data/profile/PlayerSaveData.h"

namespace game {

void PlayerInfoManager::Initialize() {
    playerSaveData = SaveDataMgr::Instance().LoadData<PlayerSaveData>();
}

PlayerInfo& PlayerInfoManager::Player() {
    return playerSaveData->playerInfo;
}

void PlayerInfoManager::UpdateGem(int gem, bool isInit) {
    if (isInit) {
        Player().Gem = Bounded(gem, MaxGems);
    } else {
        // Adding 0 neither saves nor posts, whereas setting the total to 0 does both.
        if (gem == 0) return;
        // Widened before adding: 999,999,990 plus 50 stops at 1,000,000,000, and 30 minus 50 at 0.
        Player().Gem = Bounded(std::int64_t{Player().Gem} + gem, MaxGems);
        if (const auto sound = SoundManager::Instance(); sound && gem > 0) sound->PlayGetGemSound();
    }
    SaveData();
    EventManager::Instance().PostEvent(GameEventType::GemUpdate);
}

bool PlayerInfoManager::GemIsEnough(int gem) {
    return Player().Gem >= gem;
}

void PlayerInfoManager::SaveData() {
    playerSaveData->SetDirty();
}

}  // namespace game
