/*
 * Posts a repair event for the room's door on a timer, and shows the work on the user's own door.
 * Init starts the ticking and registers for the events that end it; StopRepair filters those
 * events, and UnRegist undoes both registrations. ReturnPool ends in UnRegist too, so it can run
 * twice for one tower.
 */
#include "towers/support/RepairStationTower.h"

#include "core/events/EventManager.h"
#include "core/time/TimeManager.h"
#include "core/ui/UIManager.h"
#include "screens/match/UIGame.h"
#include "towers/DoorTower.h"
#include "towers/TowerManager.h"

namespace game {

namespace {

constexpr GameEventType StopEvents[] = {GameEventType::DoorDestroy, GameEventType::ZombieDeath};

}  // namespace

void RepairStationTower::Init() {
    keyName = UniqueName("RepairStationTower");
    InitTower(true, nullptr);
    doorTower = TowerManager::Instance().GetTower<DoorTower>(GetRoom());
    StartTicking({this, &RepairStationTower::RepareDoor});
    for (const auto event : StopEvents) {
        EventManager::Instance().RegisterEvent(event, {this, &RepairStationTower::StopRepair});
    }
    RefreshData();
}

void RepairStationTower::RepareDoor(int time) {
    // Ticks come more often than repairs; the ones that are not due are skipped, as are all of
    // them if the room has no door.
    if (!doorTower || !IsDue(time, TimeManager::TicksPerSecond)) return;
    FixAnimation(true);
    // The event carries a percentage, not an amount of blood.
    EventManager::Instance().PostEvent(GameEventType::FixDoor, {RoomName(), GetRepairNum()});
}

void RepairStationTower::FixAnimation(bool isShow) {
    if (!doorTower || !InPlayerRoom()) return;
    const float share = doorTower->GetBloodProgress();
    // A door at 0.4 shows the work. A full door (1) or a broken one (0) hides it, even when asked
    // to show.
    isShow&& share > 0 && share < 1 ? doorTower->ShowRepaireFixAnimation() : doorTower->HideFixRepaireAnimation();
}

void RepairStationTower::StopRepair(const EventArgs& args) {
    // The type is checked before the text is read. The text is either the room whose door broke or
    // the fixed word "ZombieDeath", which stops the stations of all rooms.
    if (args.Is<std::string>(0) && (args.Text(0) == RoomName() || args.Text(0) == "ZombieDeath")) UnRegist();
}

void RepairStationTower::UnRegist() {
    const auto screens = UIManager::Instance();
    const Handle<UIGame> screen = screens ? screens->GetViewInstance<UIGame>() : nullptr;
    // While the match screen is repairing, the animation is left alone, so that this station does
    // not hide that work. With no screen there is nothing to protect and it is hidden.
    if (!screen || !screen->isRepairing) FixAnimation(false);
    StopTicking();
    for (const auto event : StopEvents) {
        EventManager::Instance().UnRegisterEvent(event, {this, &RepairStationTower::StopRepair});
    }
}

}  // namespace game
