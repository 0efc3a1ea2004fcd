/*
 * Keeps a character's blood between zero and a maximum set by its level, and turns and tints its
 * skeleton. The blood operations here each end in OnBloodChanged, where a subclass can react.
 * Turning runs as a frame callback registered with GameManager under a unique name, and is
 * unregistered again when the character is destroyed. Animation and slot calls go straight to the
 * spine controller, which has to be set by then.
 */
#include "battle/characters/BaseCharacter.h"

#include "battle/characters/MinerAnimations.h"
#include "battle/feedback/SpineController.h"
#include "core/startup/GameManager.h"
#include "core/time/UniqueName.h"
#include "engine/physics/Collider.h"
#include "towers/TowerManager.h"

namespace game {
namespace {

constexpr int BloodPerLevel = 50;
constexpr int BestTool = 7;
// Sideways moves add up until they pass this, so that walking straight up or down does not flicker.
constexpr float TurnDistance = 0.01f;

// Pairs each miner rig with each tool level, tool first, to match {0} and {1} in the ask below.
// Two rigs give 14 fills, from level 1 of the first to level 7 of the second.
std::vector<Ask::Fill> ToolsOfMiners() {
    std::vector<Ask::Fill> fills;
    for (const Ask::Fill& rig : MinerRigs()) {
        for (int tool = 1; tool <= BestTool; ++tool) fills.push_back({std::to_string(tool), rig.front()});
    }
    return fills;
}

const AskValues MinerValues{"the ResSpine of each row of Character.csv", MinerRigs};
const SlotAsk ToolSlot{"tool", "{0}", "holds a miner's pick", MinerValues};
const AttachmentAsk Tool{ToolSlot,
                         "tool-{0}",
                         "{1}",
                         "a miner holds while its room's digging tower is at that level, or at 7 and above",
                         {"the levels 1 to 7 in the ResSpine of each row of Character.csv", ToolsOfMiners}};

// The controller passes the name of what fired, so the wrapper runs the action only when that
// equals the wanted name. It keeps the action's owner as its own.
Callback<const std::string&> OnlyFor(std::string name, Callback<> action) {
    return {action.GetOwner(), [name = std::move(name), action](const std::string& fired) {
                if (fired == name) action();
            }};
}

}  // namespace

void BaseCharacter::Init() {
    ResetBlood();
}

void BaseCharacter::Init(int) {
    ResetBlood();
    StartRotation();
}

// The name is not used here. The qualified call keeps a subclass's override of Init(int) from
// running instead.
void BaseCharacter::Init(const std::string&) {
    BaseCharacter::Init(0);
}

void BaseCharacter::Init(const std::string&, int) {
    BaseCharacter::Init(0);
}

void BaseCharacter::OnDestroy() {
    UnRegistRotation();
}

int BaseCharacter::GetMaxBlood() const {
    return level * BloodPerLevel;
}

// Raises the maximum but leaves the blood as it is: 50 of 50 becomes 50 of 100.
void BaseCharacter::LevelUp() {
    ++level;
}

void BaseCharacter::ResetBlood() {
    blood = GetMaxBlood();
    OnBloodChanged();
}

// Stops at zero: 30 blood less 50 leaves 0, not -20.
void BaseCharacter::DecreaseBloodValue(int value) {
    blood = std::max(blood - value, 0.0f);
    OnBloodChanged();
}

void BaseCharacter::AddBloodValue(float value) {
    blood = std::min<float>(blood + value, GetMaxBlood());
    OnBloodChanged();
}

void BaseCharacter::PlayAnim(const Asked<AnimationAsk>& animation, bool loop, float speed) {
    spineController->PlayAnim(animation, loop, speed);
}

void BaseCharacter::StopAnim() {
    spineController->StopAnim();
}

void BaseCharacter::ChangeSlot(const Asked<AttachmentAsk>& attachment) {
    spineController->ChnageSlot(attachment);
}

void BaseCharacter::SetAnimComplete(const Asked<AnimationAsk>& animation, Callback<> action) {
    spineController->SetComplete(OnlyFor(animation.Name(), std::move(action)));
}

void BaseCharacter::SetAnimCustom(const std::string& name, Callback<> action) {
    spineController->SetCustemEvent(OnlyFor(name, std::move(action)));
}

// Only the name is kept, so GetRoom looks the object up anew on each call.
void BaseCharacter::SetRoom(Handle<SceneObject> roomObject) {
    room = roomObject->name;
}

Handle<SceneObject> BaseCharacter::GetRoom() const {
    return TowerManager::Instance().GetRoom(room);
}

Handle<Collider> BaseCharacter::GetCollider2D() const {
    return Object().Get<Collider>();
}

void BaseCharacter::StartRotation() {
    if (!UseRotation) return;
    // An earlier registration has to go first, since the new name below replaces the only record
    // of the old one.
    UnRegistRotation();
    lastPos = Object().LocalPosition();
    RotationName = UniqueName(Name());
    GameManager::Instance()->RegistUpdateEvent(RotationName, {this, &BaseCharacter::Rotation});
}

void BaseCharacter::UnRegistRotation() {
    // The manager may already be gone at shutdown, hence the check before asking for it.
    if (UseRotation && GameManager::Exist()) GameManager::Instance()->UnRegistUpdateEvent(RotationName);
}

void BaseCharacter::Rotation() {
    const float moved = Object().LocalPosition().x - lastPos.x;
    // lastPos stays put on this return, so small steps add up: after three of 0.004 the distance
    // is 0.012 and the skeleton turns.
    if (std::abs(moved) <= TurnDistance) return;
    lastPos = Object().LocalPosition();
    FaceRight(moved > 0);
}

void BaseCharacter::FaceRight(bool right) {
    spineIcon->SetLocalScale({right ? -1 : 1, 1});
}

bool BaseCharacter::FacesRight() const {
    return spineIcon->LocalScale().x <= 0;
}

void BaseCharacter::BeAttack() {
    // Without this, the wait begun by an earlier hit would end the new tint too soon. Hits at 0
    // and 0.15 seconds keep it red until 0.35.
    colorHandle.Stop();
    nowColor = colors::Red;
    spineController->ChangeSpineRed();
    colorHandle = StartRoutine(this, TimingColor());
}

Routine BaseCharacter::TimingColor() {
    co_await Seconds(backWhiteTime);
    BeWhite();
}

void BaseCharacter::BeWhite() {
    nowColor = colors::White;
    spineController->ChangeSpineWite();
}

void BaseCharacter::LevelUpDigTool(const EventArgs& args) {
    // Arguments other than a room name and a level are ignored, and so is an event for another
    // room.
    if (!args.Holds<std::string, int>() || !GetRoom() || args.Text(0) != room) return;
    // The attachment depends on the rig, so nothing changes while there is none. Level 9 gives
    // tool 7.
    if (const Asset<Rig>& rig = spineController->skeletonAnimation->GetRig())
        ChangeSlot(Tool(std::min(args.Int(1), BestTool), rig->key));
}

}  // namespace game
