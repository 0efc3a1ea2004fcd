/*
 * Runs a match from its start to its clean-up. StartGame sends the boss out and subscribes
 * DOCreateSoldier to the corpse tide, whose waves are then brought in by a routine. The match ends
 * in GameOver, for a loss after the player's death cry, and DestroyMatch clears away characters,
 * map and towers. m_gameStart guards both ends, so a repeated start or end does nothing.
 */
#include "battle/match/Brennock.h"

#include "battle/boss/ZombieConTroller.h"
#include "battle/camera/CamerManager.h"
#include "battle/characters/DeathCry.h"
#include "battle/characters/PlayerController.h"
#include "battle/characters/RobotController.h"
#include "battle/characters/ZombieRules.h"
#include "battle/map/MapManager.h"
#include "battle/waves/CorpseTide.h"
#include "battle/waves/CorpseTideManager.h"
#include "core/events/EventManager.h"
#include "core/sound/SoundManager.h"
#include "core/startup/GameManager.h"
#include "core/ui/UIManager.h"
#include "data/DataManager.h"
#include "data/PlayerDataManager.h"
#include "data/profile/PlayerInfoManager.h"
#include "screens/devices/TilemapClick.h"
#include "screens/guide/GuideManager.h"
#include "screens/guide/NoviceGuideManager.h"
#include "screens/match/UIGame.h"
#include "screens/results/UIGameOver.h"
#include "sdk/ads/AdUtils.h"
#include "towers/TowerManager.h"

namespace game {
namespace {

constexpr float SecondsFromCryToLoss = 1.3f;

void DestroyObjectOf(Handle<Component> component) {
    if (component) component->Object().Destroy();
}

}  // namespace

Brennock::Brennock() : m_corpseTide(std::make_unique<CorpseTide>()) {}
// Defined here, where CorpseTide is a complete type, as the unique_ptr needs that to delete it.
Brennock::~Brennock() = default;

void Brennock::SetUp() {
    if (!m_soldierLayer) m_soldierLayer = Scene::Create("SoldierLayer", Object());
}

void Brennock::StartGame() {
    if (!zombie || m_gameStart) return;
    remainTimes = 0;
    mapBg->BackDoorScan();
    m_gameStart = true;
    SendBossToFirstTarget();
    CorpseTideTiming();
}

void Brennock::CorpseTideTiming() {
    // Kept in a member because GameOver must unsubscribe this same handler.
    m_OnCreateSoldier = {this, &Brennock::DOCreateSoldier};
    m_corpseTide->DOTiming().OnSubscribe(m_OnCreateSoldier);
}

void Brennock::DOCreateSoldier(const Wave& rows) {
    // A new wave ends the routine of the last one, even if that one still had soldiers to bring.
    m_crateHandle.Stop();
    m_crateHandle = StartRoutine(MatchOwner(), CorpseTideManager::Instance().CreateZombieSoldier(
                                                   m_soldierLayer, GetPoses(), GetCharacters(), rows));
}

void Brennock::TestCreateCorpseTide() {
    Wave rows = DataManager::Instance().GetLevelEnemy(curMapID);
    const auto first = std::ranges::find_if(rows, [](const auto* row) { return row->Interval != 0; });
    if (first == rows.end()) return;
    // Copied out before the erase below, which shifts the elements that `first` points among. With
    // intervals 0, 30, 30 and 60, the soldiers in the two rows of 30 remain.
    const int second = (*first)->Interval;
    std::erase_if(
        rows, [&](const auto* row) { return row->Interval != second || row->EnemyId < ZombieRules::FirstSoldierId; });
    DOCreateSoldier(rows);
}

void Brennock::LoseAfterDeathCry() {
    // Only the first call gets through; another during the cry neither replays it nor sets a
    // second timer.
    if (std::exchange(userKilled, true)) return;
    PlayDeathCry(PlayerInfoManager::Instance().Player());
    CallAfter(SecondsFromCryToLoss, {MatchOwner(), [this] { GameOver(false); }});
}

void Brennock::GameOver(bool win) {
    Log::Info(fmt::format("GameOver : {}", win ? "True" : "False"));
    // A delayed loss that comes due when no match is running stops here.
    if (!m_gameStart) return;

    didRepaireDoor = false;
    // Posted before m_gameStart falls and before the player, the boss and the map are destroyed.
    EventManager::Instance().PostEvent(GameEventType::GameOver);
    AdUtils::Clean();
    m_gameStart = false;
    ClearAttackQueue();
    UIGameOver::Show(win);

    // The room is reached through the player, so this has to come before DestroyMatch.
    if (const Handle<SceneObject> room = GetPlayerRoom()) {
        if (const auto taps = room->Get<TilemapClick>()) taps->DestroyComponent();
    }
    if (const auto screen = UIManager::Instance()->GetViewInstance<UIGame>()) screen->Hide();

    m_corpseTide->Unsubscribe(m_OnCreateSoldier);
    m_corpseTide->DOClear();
    ResetPurse();

    GuideManager& guides = GuideManager::Instance();
    if (win && guides.isInThisGuide(GuideDefine::Guide1)) guides.FinishGuide(GuideDefine::Guide1);
    NoviceGuideManager::Instance().Destory();

    DestroyMatch();
}

void Brennock::ResetPurse() {
    PlayerDataManager::Instance().ResetCoins();
    PlayerDataManager::Instance().ResetElectric();
}

void Brennock::DestroyMatch() {
    match.reset();
    // A fault that recurred in the match is told once with how often it came; the next match tells its own.
    Faults::EndOfStretch();
    CamerManager::Instance()->Reset();

    // The exchange empties the member first, so code that runs during the destruction finds no
    // player or boss here.
    DestroyObjectOf(std::exchange(player, nullptr));
    DestroyObjectOf(std::exchange(zombie, nullptr));
    for (; !m_robots.empty(); m_robots.pop_back()) DestroyObjectOf(m_robots.back());
    m_doorColliders.clear();
    m_index = 0;

    DestroyObjectOf(mapBg);
    MapManager::Instance()->DestroyMap();
    TowerManager::Instance().ClearTowers();
}

void Brennock::PauseGame() {
    GameManager::SetTimeScale(0);
    SoundManager::Instance()->PauseAllSound();
}

// Lets a paused match go on from where it stood; nothing is set up anew.
void Brennock::RestartGame() {
    GameManager::SetTimeScale(1);
    SoundManager::Instance()->ResumeAllSound();
}

void Brennock::RemoveRobots(Handle<RobotController> robot) {
    std::erase(m_robots, robot);
}

// The player comes first, but only once they have a room; robots are listed with or without one.
std::vector<Handle<BaseCharacter>> Brennock::GetCharacters() const {
    std::vector<Handle<BaseCharacter>> characters;
    if (GetPlayerRoom()) characters.push_back(player);
    characters.insert(characters.end(), m_robots.begin(), m_robots.end());
    return characters;
}

Handle<SceneObject> Brennock::GetPlayerRoom() const {
    return player ? player->GetRoom() : nullptr;
}

const std::vector<SoliderBirthPos>& Brennock::GetPoses() const {
    return m_corpseTide->GetBirthPoses();
}

void Brennock::ShowNoviceGuide() {
    // A map has a panel only if its plan's guide room matched one of its rooms, and there may be
    // no map at all.
    if (mapBg && mapBg->noviceGuidePanel) mapBg->noviceGuidePanel->SetActive(true);
}

void Brennock::HideNoviceGuide() {
    if (mapBg && mapBg->noviceGuidePanel) mapBg->noviceGuidePanel->SetActive(false);
}

}  // namespace game
