/*
 * Freezes the match through the global time scale until the user picks one of two endings. The
 * rewarded video restores the door and runs the callback, while closing destroys the door and ends
 * the match as lost. Both endings, and a game over from elsewhere, leave through `Resume`.
 */
#include "screens/match/popups/UIRepairDoor.h"

#include "battle/boss/ZombieConTroller.h"
#include "core/startup/GameManager.h"
#include "screens/common/QuietClick.h"
#include "screens/match/UIGame.h"
#include "screens/match/UserDoor.h"
#include "screens/match/minimap/MiniMap.h"
#include "sdk/ads/AdRewardVideo.h"

namespace game {
namespace {

constexpr const char* AdScene = AdConstant::AdScene::RepairDoor;

Handle<UIGame> MatchScreen() {
    return UIManager::Instance()->GetViewInstance<UIGame>();
}

}  // namespace

void UIRepairDoor::Show(Handle<BaseTower> tower, Callback<> onComplete) {
    Open<UIRepairDoor>(true, [=](UIRepairDoor& dialog) { dialog.SetData(tower.As<DoorTower>(), onComplete); });
}

void UIRepairDoor::Hide() {
    UIManager::Instance()->HideView<UIRepairDoor>();
}

void UIRepairDoor::SetData(Handle<DoorTower> door, Callback<> onComplete) {
    m_onComplete = std::move(onComplete);
    if (const Handle<DoorTower> own = UserDoor()) own->HideFixRepaireAnimation();
    if (const Handle<UIGame> screen = MatchScreen()) screen->StopAnimation();
    AdRewardVideo::Instance().LogRewardBtnShow(AdScene);
    // `Hide` alone does not undo this, so a new way out of the dialog has to go through `Resume`.
    // A discarded popup never gets this far, which is why a plain `Hide` is enough for it.
    GameManager::SetTimeScale(0);

    OnQuietClick(*adBtn, {this, [this, door] { WatchVideo(door); }});
    for (const auto& button : {overBtnBtn, m_close}) OnQuietClick(*button, {this, [this, door] { CloseGame(door); }});
}

void UIRepairDoor::WatchVideo(Handle<DoorTower> door) {
    const auto onClosed = [this, door](bool rewarded) {
        // A video without a reward leaves the dialog open and the match frozen. If the dialog was
        // hidden meanwhile, a reward changes nothing.
        if (rewarded && isShowing) TryChellenage(door);
    };
    AdRewardVideo::Instance().ClickAdBtn(AdScene, {}, {this, onClosed});
}

void UIRepairDoor::TryChellenage(Handle<DoorTower> door) {
    // Even with the door gone, time must run again and the callback is still due.
    if (door) {
        door->ResetBloodShow();
        const Handle<UIGame> screen = MatchScreen();
        if (screen) screen->miniMap->ShowAttackRoomState(door->RoomName(), door->GetBloodProgress());
    }
    Resume();
    m_onComplete();
}

void UIRepairDoor::CloseGame(Handle<DoorTower> door) {
    if (door) {
        const Handle<SceneObject> room = door->GetRoom();
        EventManager::Instance().PostEvent(GameEventType::DoorDestroy, {room->name});
        TowerManager::Instance().DestroyTower(room, door);
    }
    Brennock& match = *Brennock::Instance();
    if (match.zombie) match.zombie->StopZombie();
    match.GameOver(false);
    Resume();
}

void UIRepairDoor::Resume() {
    GameManager::SetTimeScale(1);
    Hide();
}

}  // namespace game
