// What the in-match screen shows of the zombies' attacks.

#include "battle/boss/ZombieConTroller.h"
#include "battle/match/Brennock.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/widgets/Image.h"
#include "screens/match/Avatar.h"
#include "screens/match/UIGame.h"
#include "screens/match/minimap/MiniMap.h"
#include "screens/match/popups/UIRepairDoor.h"
#include "towers/DoorTower.h"
#include "towers/TowerManager.h"

namespace game {
namespace {

constexpr int BySoldiers = 1;

bool IsNamed(Handle<SceneObject> room, const std::string& name) {
    return room && room->name == name;
}

}  // namespace

void UIGame::AttackRoom(const EventArgs& args) {
    // The room's name is the one argument used here, so an event that doesn't start with a string
    // is dropped.
    if (!args.Is<std::string>(0)) return;
    const std::string& roomName = args.Text(0);
    if (const Handle<Avatar> avatar = GetAvatar(roomName)) {
        avatar->ShowSOSSymbol();
        const Handle<DoorTower> door = TowerManager::Instance().GetTower<DoorTower>(roomName);
        if (door) miniMap->ShowAttackRoomState(roomName, door->GetBloodProgress());
    }
    // The door hears a blow first, and may already have frozen the match under the repair dialog.
    if (!UIManager::Instance()->GetViewInstance<UIRepairDoor>()) ValideBossAttackSelf(roomName, false);
}

void UIGame::StopAttack(const EventArgs& args) {
    if (!args.Holds<std::string, int, int>()) return;
    const std::string& roomName = args.Text(0);
    if (const Handle<Avatar> avatar = GetAvatar(roomName)) avatar->HideSOSSymbol();
    const Handle<ZombieConTroller> boss = Brennock::Instance()->zombie;
    // When the soldiers stop but the boss is in that same room, the alarm goes on. With a third
    // argument other than BySoldiers it ends, wherever the boss is.
    const bool bossStays = args.Int(2) == BySoldiers && boss && IsNamed(boss->GetRoom(), roomName);
    if (!bossStays) ValideBossAttackSelf(roomName, true);
}

void UIGame::DestroyRoom(const EventArgs& args) {
    if (args.size() != 1 || !args.Is<std::string>(0) || m_characters.empty()) return;
    // GetLastAvatar also searches the noted rooms, so the avatar is found even when its character
    // is already gone.
    if (const Handle<Avatar> avatar = GetLastAvatar(args.Text(0))) avatar->ShowDeathSymbol();
    miniMap->ShowDeathState(args.Text(0));
}

// Only the room of the user's own miner sets off or ends the alarm; attacks on other rooms return
// at the first line.
void UIGame::ValideBossAttackSelf(const std::string& roomName, bool isStop) {
    if (!IsNamed(Brennock::Instance()->GetPlayerRoom(), roomName)) return;
    if (isStop) return StopAnimation();
    m_animation->SetEnabled(true);
    m_animation->Play();
    // The exchange yields the old flag: the first blow finds false and starts the sound, a second
    // finds true and leaves it playing. StopAnimation sets the flag back for the next attack.
    if (!std::exchange(m_playHeartBeat, true)) SoundManager::Instance()->PlayHeartBeatClip();
}

void UIGame::StopAnimation() {
    m_animation->SetEnabled(false);
    // The clip can be cut off at a moment when the image is visible, so its alpha is cleared by
    // hand.
    m_breathImage->color.a = 0;
    SoundManager::Instance()->StopHeartBeatClip();
    m_playHeartBeat = false;
}

// Stops the clip alone; the heartbeat and its flag are left to StopAnimation.
void UIGame::StopBreathEffect() {
    m_animation->Stop();
}

}  // namespace game
