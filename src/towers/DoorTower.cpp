/*
 * Runs a door from open to shut to broken, with events as its main input. Init must come first: it
 * finds doorPos, which the slides and anchors read, and registers the listeners that ReturnPool
 * removes. CloseDoor then fills the blood and sets the talents. Each blow that counts lowers the
 * blood and the bar together and ends in CheckBlood, which updates the bar, offers the repair or
 * destroys the door; FixDoor and the talent timer both go through Heal. The two repair animations
 * share one sound, so their methods check each other.
 */
#include "towers/DoorTower.h"

#include "battle/camera/CamerManager.h"
#include "battle/feedback/CountItem.h"
#include "battle/feedback/Progress.h"
#include "battle/feedback/SpineController.h"
#include "battle/match/Brennock.h"
#include "core/events/EventManager.h"
#include "core/sound/SoundManager.h"
#include "core/time/UniqueName.h"
#include "core/ui/UIManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "screens/guide/NoviceGuideManager.h"
#include "screens/match/UIGame.h"
#include "screens/match/popups/UIRepairDoor.h"
#include "towers/PictureLevels.h"
#include "towers/RoomEvents.h"
#include "towers/TowerManager.h"

namespace game {

namespace {

constexpr float SlideSeconds = 1;
constexpr int LastPictureLevel = 8;
constexpr int HarmNumbers = 3;
constexpr Color HarmColor = Color::Hex(0xfa3f3f);

constexpr std::string_view DoorRig = "rigs/towers/door.json";
const AnimationAsk Attacked{"attacked", DoorRig, "a door plays when it takes a blow"};
const SlotAsk Leaf{"door_1", DoorRig, "shows a door's leaf"};
const AttachmentAsk LeafAt{Leaf,
                           "door_{0}",
                           DoorRig,
                           "a door shows at its level, the last one past 8",
                           {"the door's levels up to the highest MaxClass of BuildingId 201 in LevelBuilding.csv",
                            [] { return PictureLevels(TowerType::DoorTower, LastPictureLevel); }}};

// Init and ReturnPool both walk this list, so an event added here is registered and removed alike.
std::vector<std::pair<GameEventType, EventDelegate>> ListenersOf(DoorTower* door) {
    return {{GameEventType::ZombieAttack, {door, &DoorTower::DecreaseBlood}},
            {GameEventType::FixDoor, {door, &DoorTower::AddBlood}},
            {GameEventType::Thorn, {door, &DoorTower::CheckShowThorn}}};
}

bool IsShowing(Handle<SceneObject> repair) {
    return repair && repair->IsActiveSelf();
}

void StartRepair(SceneObject& repair, ClipPlayer& animation) {
    repair.SetActive(true);
    animation.Play();
    SoundManager::Instance()->PlayRepairDoorClip();
}

void StopRepair(SceneObject& repair, ClipPlayer& animation) {
    repair.SetActive(false);
    animation.Stop();
    // This can run from OnDestroy, so the sound manager is tested before use.
    if (const auto sound = SoundManager::Instance()) sound->StopRepairDoorClip();
}

}  // namespace

void DoorTower::Init() {
    // The name must be set before anything joins the clock, since StopTicking removes by it.
    keyName = UniqueName("DoorTower");
    InitTower(true, nullptr);
    for (const auto& [event, listener] : ListenersOf(this)) EventManager::Instance().RegisterEvent(event, listener);
    doorPos = Brennock::Instance()->mapBg->GetRoomDoorPos(RoomName());
    Brennock::Instance()->IgnoreDoorCollision(m_collider);
    TestInit();
    InitShowThorn();
    InitHarmShow();
}

void DoorTower::InitHarmShow() {
    // A second Init keeps the numbers made by the first.
    if (harmItemController) return;
    SceneObject& numbers = Scene::Create("harmItemController", Object());
    numbers.SetLocalPosition(harmShowPos->LocalPosition());
    harmItemController = numbers.Add<CountItem>();
    harmItemController->InitItem(true, HarmNumbers);
}

void DoorTower::ReturnPool() {
    StopTicking();
    for (const auto& [event, listener] : ListenersOf(this)) EventManager::Instance().UnRegisterEvent(event, listener);
    TestUnRegist();
}

void DoorTower::TestInit() {
    EventManager::Instance().RegisterEvent(GameEventType::TestDoorLevelUp, {this, &DoorTower::TestLevelUp});
}

void DoorTower::TestUnRegist() {
    EventManager::Instance().UnRegisterEvent(GameEventType::TestDoorLevelUp, {this, &DoorTower::TestLevelUp});
}

void DoorTower::OnDestroy() {
    // The hammering loops, and nobody could ask a door that is gone to stop it.
    if (IsShowing(m_fixObj)) HideFixAnimation();
    // The hammer has to be hidden first, because HideFixRepaireAnimation does nothing while it
    // shows.
    if (IsShowing(m_repaireFixObj)) HideFixRepaireAnimation();
    BaseTower::OnDestroy();
}

// The room must have its miner by now: InitTalentInfo asks InPlayerRoom, and CheckTalentRecover
// starts the timer only if that left a repair talent above zero.
void DoorTower::CloseDoor() {
    SoundManager::Instance()->PlayCloseDoorSound();
    SlideTo(doorPos->endPos);
    ResetBloodShow();
    InitTalentInfo();
    CheckTalentRecover();
}

void DoorTower::OpenDoor() {
    SlideTo(doorPos->startPos);
}

void DoorTower::SlideTo(Vec2 position) {
    Tweens::Move(Object(), position, SlideSeconds).Eased(Easing::Linear);
}

void DoorTower::InitTalentInfo() {
    const TalentSums talents = InPlayerRoom() ? talentData : TalentSums();
    // A DoorHarm of 25 becomes 0.25, so DecreaseBlood turns a blow of 10 into 7.5 and floors it to
    // 7.
    doorTalentData = talents[TalentAttributeType::DoorHarm] / 100.0f;
    doorRepairTalentData = talents[TalentAttributeType::DoorRepair];
}

void DoorTower::CheckTalentRecover() {
    if (doorRepairTalentData > 0) EverySecond({this, &DoorTower::TalentRecover});
}

void DoorTower::TalentRecover() {
    Heal(doorRepairTalentData);
}

void DoorTower::LevelUp() {
    BaseTower::LevelUp();
    if (InPlayerRoom()) {
        if (level == 2) NoviceGuideManager::Instance().CompleteSomeoneGuide(NoviceGuideStep::DoorLv2);
        if (level == 3) NoviceGuideManager::Instance().CompleteSomeoneGuide(NoviceGuideStep::DoorLv3);
    }
    ResetBloodShow();
}

void DoorTower::TestLevelUp() {
    if (!InPlayerRoom()) LevelUp();
}

void DoorTower::ChangeIcon() {
    // Level 10 is cut to 8 and shows door_8.
    spineController->ChnageSlot(LeafAt(std::min(level, LastPictureLevel)));
    LevelScaleAnim();
}

// Blood.

void DoorTower::DecreaseBlood(const EventArgs& args) {
    if (IsInvincible || !IsForRoom(args, RoomName())) return;
    spineController->PlayAnim(Attacked, false, 1);
    int harm = static_cast<int>(std::floor((1 - doorTalentData) * args.Int(1)));
    // With the test flag on, a blow to a door outside the user's room takes half the maximum,
    // rounded down: from full, 100 is gone at the second blow and 101 at the third.
    if (Brennock::Instance()->TestCheckBlood && !InPlayerRoom()) harm = GetMaxBlood() / 2;
    ShowHarm(harm);
    DecreaseBloodValue(harm);
    bloodProgress->DecreaseProgress(static_cast<float>(harm) / GetMaxBlood());
    // Last, because it may destroy this door.
    CheckBlood();
}

void DoorTower::ShowHarm(int harm) {
    if (!CamerManager::Instance()->mainCam->VisibleArea().Contains(Position())) return;
    harmItemController->PlayHarmEffect(harm, HarmColor, true);
}

void DoorTower::AddBlood(const EventArgs& args) {
    if (IsForRoom(args, RoomName())) Heal(args.Int(1));
}

// The percentage is of the maximum, not of the blood left: 5 percent on a maximum of 200 asks for
// 10 more, and the bar moves by the same 0.05.
void DoorTower::Heal(int percent) {
    const float share = percent / 100.0f;
    AddBloodValue(share * GetMaxBlood());
    bloodProgress->AddProgress(share);
    UpdateProgressState(blood);
}

// At zero or below, the user's door stays in place and the repair window opens as long as
// didRepaireDoor is false; the callback given to the window sets that flag. Any other door, or the
// user's once the flag is set, is destroyed.
void DoorTower::CheckBlood() {
    if (blood > 0) return UpdateProgressState(blood);

    const Handle<Brennock> match = Brennock::Instance();
    if (InPlayerRoom() && !match->didRepaireDoor) {
        UIRepairDoor::Show(this, {this, [match] { match->didRepaireDoor = true; }});
        if (const auto screen = UIManager::Instance()->GetViewInstance<UIGame>()) screen->StopBreathEffect();
        return;
    }
    const Handle<SceneObject> room = GetRoom();
    EventManager::Instance().PostEvent(GameEventType::DoorDestroy, {room->name});
    TowerManager::Instance().DestroyTower(room, this);
}

void DoorTower::ResetBloodShow() {
    ResetBlood();
    bloodProgress->ResetProgress();
    UpdateProgressState(blood);
}

float DoorTower::GetBloodProgress() const {
    return blood / GetMaxBlood();
}

// Blood of 99.5 against a maximum of 100 shows the bar; 100 hides it.
void DoorTower::UpdateProgressState(float bloodNow) {
    const bool damaged = bloodNow < GetMaxBlood();
    m_progressBg->SetEnabled(damaged);
    m_progressForground->SetEnabled(damaged);
}

// Where the zombies stand.

Handle<SceneObject> DoorTower::GetAttackPos() {
    return PlaceAnchor(attackTrans, "attackTrans", doorPos->attackPos);
}

Handle<SceneObject> DoorTower::GetSoldierAttackPos() {
    return PlaceAnchor(soldierAttackTrans, "soldierAttackTrans", doorPos->zombieSoldierAttackPos);
}

// The anchor is created on the first request, as a child of the room, and stored through the
// reference in the caller's member; later requests reuse it and set its position again.
Handle<SceneObject> DoorTower::PlaceAnchor(Handle<SceneObject>& anchor, const std::string& name, Vec2 position) const {
    if (!anchor) anchor = Scene::Create(name, GetRoom());
    anchor->SetPosition(position);
    return anchor;
}

// Any direction other than the two named yields the door itself.
Handle<SceneObject> DoorTower::GetAttackTrans(int doorDirection) const {
    if (doorDirection == DoorPos::FromAbove) return m_attackTopTrans;
    if (doorDirection == DoorPos::FromBelow) return m_attackBottomTrans;
    return Object();
}

int DoorTower::GetDoorDirection() const {
    return doorPos->doorDirection;
}

// Repairs and thorns.

void DoorTower::ShowFixAnimation() {
    if (!m_fixObj || IsShowing(m_fixObj)) return;
    // Must precede StartRepair: once the hammer shows, this call does nothing, and stopping the
    // wrench later would also cut the hammer's sound.
    HideFixRepaireAnimation();
    StartRepair(*m_fixObj, *m_fixAnimation);
}

void DoorTower::HideFixAnimation() {
    if (m_fixObj) StopRepair(*m_fixObj, *m_fixAnimation);
}

void DoorTower::ShowRepaireFixAnimation() {
    if (!m_repaireFixObj || IsShowing(m_repaireFixObj) || IsShowing(m_fixObj)) return;
    StartRepair(*m_repaireFixObj, *m_repaireFixAnimation);
}

void DoorTower::HideFixRepaireAnimation() {
    if (m_repaireFixObj && !IsShowing(m_fixObj)) StopRepair(*m_repaireFixObj, *m_repaireFixAnimation);
}

// A number above zero shows the thorns; zero or less hides them.
void DoorTower::CheckShowThorn(const EventArgs& args) {
    if (IsForRoom(args, RoomName())) args.Int(1) > 0 ? ShowThorn() : HideThorn();
}

void DoorTower::ShowThorn() {
    thornRender->SetEnabled(true);
}

void DoorTower::HideThorn() {
    thornRender->SetEnabled(false);
}

}  // namespace game
