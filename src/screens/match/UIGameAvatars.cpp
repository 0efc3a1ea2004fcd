// The in-match screen's row of avatars.

#include <set>

#include "battle/boss/ZombieConTroller.h"
#include "battle/camera/CamerManager.h"
#include "battle/characters/PlayerController.h"
#include "battle/characters/RobotController.h"
#include "battle/match/Brennock.h"
#include "core/assets/AssetManager.h"
#include "core/assets/ImageAssetExtension.h"
#include "data/DataManager.h"
#include "data/queries/Lookup.h"
#include "screens/match/Avatar.h"
#include "screens/match/UIGame.h"

namespace game {

// The player comes first and the robots follow in their given order. An index into m_characters
// also serves for m_players and lastRooms, so the order must stay the same in the three lists.
// Without robots the player isn't added either.
void UIGame::SetAllAvatar(const Robots& robots) {
    if (!robots.empty()) m_characters.push_back(Brennock::Instance()->player);
    m_characters.insert(m_characters.end(), robots.begin(), robots.end());
    // Sized here because OnLateUpdate writes to lastRooms by character index without a check of
    // its own.
    lastRooms.assign(m_characters.size(), {});
    StartRoutine(this, FillAvatarRow());
}

Routine UIGame::FillAvatarRow() {
    if (m_characters.size() < m_players.size()) co_await NextFrame();
    // Counts requests, not arrivals, because m_players grows only as the loads finish. With 2
    // avatars in the row and 6 characters, it asks for 4 more.
    for (std::size_t asked = m_players.size(); asked < m_characters.size(); ++asked) {
        AssetManager::GetGameObjectAsync(Avatar::Path, {this, &UIGame::AddAvatar});
    }
    // The row is filled only once there is an avatar for each character, so that indexes handed to
    // OnClickAvatar match m_characters.
    co_await Until([this] { return m_players.size() >= m_characters.size(); });

    const std::vector<PlayerInfo>& players = Brennock::Instance()->playersInThisRound;
    for (std::size_t i = 0; i < m_players.size(); ++i) {
        // Surplus avatars are hidden: with 6 in the row and 5 characters, the one at index 5 is
        // switched off. The check on players keeps the read below in range.
        const bool used = i < m_characters.size() && i < players.size();
        m_players[i]->Object().SetActive(used);
        if (used) m_players[i]->SetAvatar(players[i], i, {this, &UIGame::OnClickAvatar});
    }
}

void UIGame::AddAvatar(SceneObject& object) {
    object.SetParent(m_avatarContent, Keep::Local);
    m_players.push_back(object.Get<Avatar>());
}

namespace {

// The first of a map's waves is its boss.
const engine::PictureAsk BossFace{"Assets/Asset/Cast/Boss{0}/face.png",
                                  "a match shows of its boss",
                                  {"the EnemyId of the first row of each map's waves in LevelEnemy.csv", [] {
                                       // The set merges maps that share a boss, so each EnemyId is
                                       // listed once.
                                       std::set<int> bosses;
                                       for (const auto* map : RowsOf<LevelValue>()) {
                                           const auto waves = DataManager::Instance().GetLevelEnemy(map->LevelId);
                                           if (!waves.empty()) bosses.insert(waves.front()->EnemyId);
                                       }
                                       return engine::FillsOf(bosses);
                                   }}};

}  // namespace

void UIGame::SetZombieClick() {
    const auto lookAtBoss = [](int) {
        // The boss is looked up at the click, not when the handler is set, so a click while there
        // is none does nothing.
        if (const auto boss = Brennock::Instance()->zombie) CamerManager::Instance()->ChangeOtherLook(boss->Object());
    };
    m_zombie->SetAvatar(Brennock::Instance()->zombie, {this, lookAtBoss});

    const auto enemies = DataManager::Instance().GetLevelEnemy(Brennock::Instance()->curMapID);
    if (enemies.empty()) return;
    ImageAssetExtension::SetSprite(m_zombie->m_avatar, BossFace(enemies.front()->EnemyId));
}

void UIGame::OnClickAvatar(int index) {
    // Besides a bad index, this turns away a character that no longer exists.
    if (index < 0 || index >= std::ssize(m_characters) || !m_characters[index]) return;
    CamerManager::Instance()->ChangeOtherLook(m_characters[index]->Object());
}

Handle<Avatar> UIGame::GetAvatar(const std::string& roomName) const {
    // Stops at the shorter list, since avatars may still be loading when a room is attacked.
    for (std::size_t i = 0; i < m_characters.size() && i < m_players.size(); ++i) {
        const Handle<SceneObject> room = m_characters[i] ? m_characters[i]->GetRoom() : nullptr;
        if (room && room->name == roomName) return m_players[i];
    }
    return nullptr;
}

// A robot may be gone by the time its death is announced, so its room is noted while it lives.
void UIGame::OnLateUpdate() {
    for (std::size_t i = 0; i < m_characters.size(); ++i) {
        if (m_characters[i]) lastRooms[i] = m_characters[i]->room;
    }
}

Handle<Avatar> UIGame::GetLastAvatar(const std::string& roomName) const {
    if (const Handle<Avatar> living = GetAvatar(roomName)) return living;
    // If no noted room matches, find returns the end and index equals lastRooms.size(), which the
    // check below turns into null.
    const std::size_t index = std::ranges::find(lastRooms, roomName) - lastRooms.begin();
    return index < lastRooms.size() && index < m_players.size() ? m_players[index] : nullptr;
}

}  // namespace game
