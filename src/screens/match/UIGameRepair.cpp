// The in-match screen's repair button: a few pulses of healing for the user's door, then a long cooldown.

#include "battle/match/Brennock.h"
#include "core/startup/GameManager.h"
#include "core/time/TimeManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Image.h"
#include "screens/common/QuietClick.h"
#include "screens/match/UIGame.h"
#include "screens/match/UserDoor.h"

namespace game {
namespace {

// The cooldown counts as over once less than this is left, slightly before cd reaches zero.
constexpr float CooledDown = 0.1f;

}  // namespace

void UIGame::SetUpRepair() {
    isRepairing = false;
    repairCanvasGroup->SetShown(false);
    cdCanvasGroup->SetShown(false);
    OnQuietClick(*repairBtn, {this, &UIGame::StartRepair});
    cdImage->fillAmount = 0;
}

void UIGame::ShowRepair() {
    if (leftTime <= 0 && Brennock::Instance()->GetPlayerRoom()) repairCanvasGroup->SetShown(true);
}

// Starts two independent countdowns: RepairTime heals in pulses through a time event, while
// CoolDown runs on the update event and decides when the button works again.
void UIGame::StartRepair() {
    isRepairing = true;
    cd = MaxCD;
    cdImage->fillAmount = 1;
    cdCanvasGroup->SetShown(true);
    GameManager::Instance()->RegistUpdateEvent(CDName, {this, &UIGame::CoolDown});
    // Keeps the button from being pressed again during the cooldown; CoolDown turns it back on.
    repairCanvasGroup->blocksPointer = false;
    repairTime = MaxRepairTime;
    EverySecond(RepaireName, &UIGame::repairTimes, &UIGame::RepairTime);
    if (const Handle<DoorTower> door = UserDoor()) door->ShowFixAnimation();
}

void UIGame::RepairTime() {
    // With a MaxRepairTime of 3, the calls leave 2, 1 and 0, so the third pulse still heals and
    // then ends the repair. A pulse counts even if the player has no room.
    --repairTime;
    if (const Handle<SceneObject> room = Brennock::Instance()->GetPlayerRoom()) {
        EventManager::Instance().PostEvent(GameEventType::FixDoor, {room->name, repaireCount});
    }
    if (repairTime > 0) return;
    isRepairing = false;
    TimeManager::Instance().UnRegistTimeEvent(RepaireName);
    if (const Handle<DoorTower> door = UserDoor()) door->HideFixAnimation();
}

void UIGame::CoolDown() {
    cd -= Time::Delta();
    // The fill shrinks from 1 in proportion to the time left: half of MaxCD gives 0.5.
    cdImage->fillAmount = cd / MaxCD;
    if (cd >= CooledDown) return;
    cdCanvasGroup->SetShown(false);
    GameManager::Instance()->UnRegistUpdateEvent(CDName);
    repairCanvasGroup->blocksPointer = true;
}

// Both callbacks have to be taken off, because either can still be running: the pulses and the
// cooldown end at different times.
void UIGame::StopRepair() {
    isRepairing = false;
    TimeManager::Instance().UnRegistTimeEvent(RepaireName);
    GameManager::Instance()->UnRegistUpdateEvent(CDName);
}

}  // namespace game
