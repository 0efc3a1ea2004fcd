/*
 * Gives a room to the first miner who comes near, then pays that miner every second. Init
 * registers CheckStart as a per-frame callback; once a miner is within range, StartMining settles
 * the miner, shuts the door, works out the pay and swaps the per-frame check for the one-second
 * Mining timer. GameStart marks the room as taken, and isPlayer steers the later steps towards the
 * user or a robot. The pay lives in productnum, which RefreshData recomputes at the start and
 * after each level-up.
 */
#include "towers/DiggingTower.h"

#include "battle/camera/CamerManager.h"
#include "battle/characters/PlayerController.h"
#include "battle/characters/RobotController.h"
#include "battle/match/Brennock.h"
#include "core/debug/Debugger.h"
#include "core/events/EventManager.h"
#include "core/startup/GameManager.h"
#include "core/ui/UIManager.h"
#include "core/utils/Tools.h"
#include "data/DataManager.h"
#include "data/profile/PlayerInfoManager.h"
#include "screens/devices/TilemapClick.h"
#include "screens/guide/GuideItem.h"
#include "screens/guide/NoviceGuideManager.h"
#include "screens/match/UIGame.h"
#include "towers/DoorTower.h"
#include "towers/producers/Payee.h"

namespace game {

void DiggingTower::Init(Handle<DoorTower> door) {
    GameStart = false;
    keyName = fmt::format("DiggingTower_{}", Object().InstanceId());
    Debugger::Log(fmt::format("{} waits for a digger as {}", RoomName(), keyName));
    GameManager::Instance()->RegistUpdateEvent(keyName, {this, &DiggingTower::CheckStart});
    InitTower(false, nullptr);
    SetDoor(door);
    isPlayer = false;
    RecentFor();
}

void DiggingTower::SetDoor(Handle<DoorTower> door) {
    doorTower = door;
    door->Init();
}

// The user is tested before the robots, so a tie in one frame goes to the user; among robots the
// list order decides, and one that already has a room is passed over. The limit is strict: with
// range 1, a miner at 0.9 takes the room and one at exactly 1 does not.
void DiggingTower::CheckStart() {
    const Brennock& match = *Brennock::Instance();
    if (GameStart || !match.player) return;
    distance = Distance(match.player->Position(), Position());
    if (distance < range) return StartMining(true, nullptr);
    for (const auto& robot : match.m_robots) {
        if (robot && Distance(robot->Position(), Position()) < range && !robot->GetRoom()) {
            return StartMining(false, robot);
        }
    }
}

void DiggingTower::StartMining(bool byPlayer, Handle<RobotController> robot) {
    isPlayer = byPlayer;
    GameStart = true;
    // Must come before the talent lookup: it gives the miner the room, and InPlayerRoom is asked
    // right after.
    CloseDoor(robot);
    digTalentData = InPlayerRoom() ? talentData[TalentAttributeType::MiningIncome] : 0;
    RefreshData();
    GameManager::Instance()->UnRegistUpdateEvent(keyName);
    EverySecond({this, [this, robot] { Mining(robot); }});
}

// `robot` is null when the user digs, so isPlayer has to be set before this runs. The miner gets
// the room before the door closes, because the door asks InPlayerRoom to choose its talents.
void DiggingTower::CloseDoor(Handle<RobotController> robot) {
    if (m_guideItem) m_guideItem->StopAnimation();
    if (isPlayer) {
        SettlePlayer();
    } else {
        robot->SetRoom(GetRoom());
        robot->StopMove(characterStayPos->Position());
    }
    // The zombies may have broken the door while it stood open.
    if (doorTower) doorTower->CloseDoor();

    const int digger = isPlayer ? PlayerInfoManager::Instance().Player().Id : robot->GetPlayerInfo().Id;
    const int roomNumber = Tools::ExtractNum(RoomName());
    EventManager::Instance().PostEvent(GameEventType::StartDigging, {digger, roomNumber});
    Brennock::Instance()->mapBg->CloseBackDoor(roomNumber);
}

// The user's walk ends here, and play in the room begins.
void DiggingTower::SettlePlayer() {
    Brennock& match = *Brennock::Instance();
    match.player->SetRoom(GetRoom());
    const Handle<UIGame> screen = UIManager::Instance()->GetViewInstance<UIGame>();
    if (screen) {
        screen->HideMMTouch();
        screen->ShowRepair();
    }
    NoviceGuideManager::Instance().ChangeState(NoviceGuideStep::StartDigging);
    NoviceGuideManager::Instance().CompleteSomeoneGuide(NoviceGuideStep::StartDigging);
    if (screen) screen->StartAirDrop();
    match.player->StopMove(characterStayPos->Position());
    CamerManager::Instance()->StartMoveCam();
    GetRoom()->GetOrAdd<TilemapClick>();
    if (doorTower) match.CheckZombieAttack(doorTower);
}

// Without a table row the old productnum stays. With Mining 4 and digTalentData 2, each payment is
// 6 coins.
void DiggingTower::RefreshData() {
    digData = DataManager::Instance().GetProductionByIDLevel(towerType, level);
    if (digData) productnum = digData->Mining + digTalentData;
    RefreshProductItem();
}

void DiggingTower::Mining(Handle<RobotController> robot) {
    (isPlayer ? Payee::User() : Payee(robot)).AddCoins(productnum);
    ProductEffect(false);
}

void DiggingTower::LevelUp() {
    BaseTower::LevelUp();
    if (InPlayerRoom()) {
        if (level == 2) NoviceGuideManager::Instance().CompleteSomeoneGuide(NoviceGuideStep::DigTowerLv2);
        if (level == 3) NoviceGuideManager::Instance().CompleteSomeoneGuide(NoviceGuideStep::DigTowerLv3);
    }
    // Runs after the base class has moved to the new level, so the row and the pay are those of
    // that level.
    RefreshData();
    EventManager::Instance().PostEvent(GameEventType::DigLevelUp, {RoomName(), level});
}

void DiggingTower::ReturnPool() {
    StopAllProductEffect();
    StopTicking();
}

void DiggingTower::OnDestroy() {
    GameStart = false;
    Debugger::Log(fmt::format("The digging tower of {} is gone", RoomName()));
    BaseTower::OnDestroy();
}

}  // namespace game
