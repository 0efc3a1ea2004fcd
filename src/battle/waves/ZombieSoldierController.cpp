/*
 * Carries a pooled soldier through one life. Init ends what is left of the last life, loads the
 * rows for its kind and the boss's level, and ties new listeners to `life`. Hits come in through
 * DecreaseBlood; the one that empties the blood leads to Die, whose timer, ticked in OnUpdate,
 * ends in LeaveTheField and the return to the pool. A knock-back interrupts the walk, moves the
 * soldier in fixed steps and hands it back to OnAttack. A null `life` means dead or not yet begun,
 * and OnAttack and onHitBack then do nothing.
 */
#include "battle/waves/ZombieSoldierController.h"

#include "battle/boss/ZombieConTroller.h"
#include "battle/camera/CamerManager.h"
#include "battle/characters/KelmAIPath.h"
#include "battle/characters/ZombieRules.h"
#include "battle/feedback/CountItem.h"
#include "battle/feedback/SpineController.h"
#include "battle/match/Brennock.h"
#include "battle/waves/CorpseTideManager.h"
#include "core/events/EventManager.h"
#include "core/startup/GameManager.h"
#include "core/time/TickTimer.h"
#include "core/time/TimeManager.h"
#include "data/DataManager.h"
#include "engine/navigation/Avoidance.h"
#include "engine/navigation/DestinationSetter.h"
#include "engine/physics/Physics.h"
#include "engine/render/camera/Camera.h"

namespace game {
namespace {

constexpr float FlashSeconds = 0.4f;
// A push no longer than this is dropped, so a soldier with its back to a wall keeps walking.
constexpr float ShortestHitBack = 0.1f;

struct Build {
    int size;
    float scale;
    int order;
};
// Looked up by Enemy_size; a size that is not listed leaves scale and render order as they were.
constexpr Build Builds[]{{1, 0.8f, 6}, {2, 1.2f, 7}, {3, 1.5f, 8}};

// Every soldier also avoids this layer, on which no soldier is.
constexpr LayerMask AvoidedByAll = 2;

// Kinds 201 and 202 have a layer each, and all others share 512.
LayerMask AvoidanceLayerOf(int kind) {
    return kind == 201 ? 128 : kind == 202 ? 256 : 512;
}

const AskValues Soldiers{"the EnemyId of each soldier in LevelEnemy.csv", ZombieRules::SoldierIds};
constexpr std::string_view SoldierRig = "rigs/cast/soldier_{0}.json";

}  // namespace

// The corpse lies for as long as this lasts, so a rocket in flight still finds it.
const AnimationAsk ZombieSoldierController::DeadName{"dead", SoldierRig, "a soldier plays when it dies", Soldiers};
const AnimationAsk ZombieSoldierController::WalkName{"walk", SoldierRig, "a soldier plays while it walks", Soldiers};

void ZombieSoldierController::Init(const std::string& name, int id) {
    // Must come before the names change below: the old registrations can only be removed under the
    // old names.
    UnRegist();
    zombieId = id;
    const Handle<ZombieConTroller> boss = Brennock::Instance()->zombie;
    m_level = boss ? boss->level : 1;
    // GetMaxBlood reads `zombieData`, so the new row has to be in place before the base class sets
    // up the character.
    RefresData();
    BaseCharacter::Init(name, id);
    m_isDeath = false;
    m_isSelectedAttack = false;
    m_aiPath = Object().Get<KelmAIPath>();
    m_destinationSetter = Object().Get<DestinationSetter>();
    m_rvoCtrl = Object().Get<Avoidance>();
    // It stands still until OnAttack lets it walk.
    Stop();

    m_name = fmt::format("ZombieSoldier{}", UniqueName("_" + name));
    ZSDName = UniqueName("ZombieSoldierDestroy");
    // Made before the listeners, which are bound to it and end with it.
    life = std::make_unique<Tracked>();
    const auto listen = [this](GameEventType type, void (ZombieSoldierController::*handler)(const EventArgs&),
                               std::string key = {}) {
        EventManager::Instance().RegisterEvent(
            type, std::move(key), {life.get(), [=, this](const EventArgs& args) { (this->*handler)(args); }});
    };
    listen(GameEventType::DoorDestroy, &ZombieSoldierController::DestroyDoor);
    // Most hits are meant for another: keyed by its name, it hears only its own and those for all.
    listen(GameEventType::GunAttack, &ZombieSoldierController::DecreaseBlood, m_name);
    listen(GameEventType::ZombieKillRobot, &ZombieSoldierController::KillRobot);
    characterType = CharacterType::ZombieSoldier;

    // Kept apart from `maxSpeed`, which drops to zero at stops and doors and is restored from
    // here. Without a row the soldier cannot walk.
    Seppd = zombieData ? ZombieRules::WalkingSpeed(zombieData->Speed) : 0;
    m_aiPath->maxSpeed = Seppd;
    SetROVLayer();
    InitHarmShow();
}

int ZombieSoldierController::GetMaxBlood() const {
    return zombieData ? zombieData->Hp : 0;
}

void ZombieSoldierController::RefresData() {
    zombieData = DataManager::Instance().GetZombieData(zombieId, m_level);
    // A missing row is logged but not fatal: blood and speed become 0, and HitDoor does nothing.
    if (!zombieData) {
        Log::Error(fmt::format("{}: there is no row with Enemy_id {} and Level_id {}, a soldier at the boss's level",
                               Assets::Path("tables/Zombie.csv").string(), zombieId, m_level));
    }
    enemyData = DataManager::Instance().GetEnemy(zombieId);
    for (const Build& build : Builds) {
        if (!enemyData || enemyData->Enemy_size != build.size) continue;
        Object().SetLocalScale(build.scale);
        spineController->ChangeRenderLayer(build.order);
    }
}

void ZombieSoldierController::SetROVLayer() {
    // A soldier avoids its own layer and the common one: kind 201 gets 128 | 2 = 130, and so does
    // not make way for kind 202 on layer 256.
    m_rvoCtrl->layer = AvoidanceLayerOf(zombieId);
    m_rvoCtrl->avoids = m_rvoCtrl->layer | AvoidedByAll;
}

void ZombieSoldierController::SwitchAvoidance(bool on) {
    // Looked up here too, as this can be called before Init.
    if (!m_rvoCtrl) m_rvoCtrl = Object().Get<Avoidance>();
    m_rvoCtrl->SetEnabled(on);
}

// Needs the scale that RefresData set, since the numbers hang under the soldier and get its
// inverse: 1 / 0.8 = 1.25 for the smallest, which comes out at 1 again. The item is made once and
// reused in later lives.
void ZombieSoldierController::InitHarmShow() {
    if (harmItemController) {
        harmItemController->ResetShow();
    } else {
        harmItemController = Scene::Create("harmItemController", Object()).Add<CountItem>();
        harmItemController->Object().SetLocalPosition(harmShowPos->LocalPosition());
        harmItemController->InitItem(true, 1);
    }
    // The numbers are the same size over every kind.
    harmItemController->Object().SetLocalScale(1 / Object().LocalScale().x);
}

void ZombieSoldierController::Release() {
    Stop();
    // Does nothing after a death, where Die has already done it; the rest of the reset is needed
    // either way.
    UnRegist();
    m_moveEnd = nullptr;
    m_target = nullptr;
    m_tower = nullptr;
    blockingDoor = nullptr;
    if (m_destinationSetter) m_destinationSetter->target = nullptr;
    if (m_aiPath) m_aiPath->destination.reset();
    underHitBack = false;
    hitBackVelocity = {0, 0};
    // A flash cut short would leave its tint on the next life, so the colour is put back by hand.
    if (const auto flash = std::exchange(hitRed_td, nullptr)) {
        flash->Dispose();
        spineController->ChangeSpineWite();
    }
    // A soldier released off screen has its body switched off; this shows it again for the next
    // life.
    visible = true;
    OnVisible();
    StopAnim();
    deadTD = nullptr;
}

void ZombieSoldierController::UnRegist() {
    // Makes repeated calls harmless: Die, Release, Init and OnDestroy all come through here.
    if (!life) return;
    // This ends its listeners.
    life.reset();
    if (const auto game = GameManager::Instance()) game->UnRegistUpdateEvent(m_name);
    TimeManager::Instance().UnRegistTimeEvent(m_name);
    UnLoadZombieSoldierEvent();
    UnRegistRotation();
}

void ZombieSoldierController::OnDestroy() {
    UnRegist();
    if (deadTD) deadTD->Dispose();
    BaseCharacter::OnDestroy();
}

void ZombieSoldierController::OnUpdate() {
    // A copy, as its end releases the soldier.
    if (const auto dying = deadTD) dying->Tick(Time::Delta());
    if (!IsActiveAndEnabled()) return;

    ViewPoint = CamerManager::Instance()->mainCam->WorldToViewport(Position());
    const bool inside = Box{{0, 0}, {1, 1}}.Contains(ViewPoint);
    // Acts only when the soldier crosses the edge of the screen. At (1.2, 0.5) it is outside: just
    // the body is switched off, and it walks and fights on.
    if (std::exchange(visible, inside) != inside) inside ? OnVisible() : OnInvisible();
}

void ZombieSoldierController::OnVisible() {
    spineController->Object().SetActive(true);
}

void ZombieSoldierController::OnInvisible() {
    spineController->Object().SetActive(false);
}

// The arguments: harm, what kind of zombie it is meant for, the name of the one it is meant for, the tower's type.
void ZombieSoldierController::DecreaseBlood(const EventArgs& args) {
    // The types are checked before any argument is read; a corpse takes no more hits.
    if (m_isDeath || !args.Holds<int, AttackObject>() || !args.Is<TowerType>(3)) return;
    if (args.Get<AttackObject>(1) == AttackObject::ZombieBoss) return;
    // A hit without any name is for all.
    if (args.Is<std::string>(2) && args.Text(2) != m_name) return;

    const int harm = args.Int(0);
    if (visible) ShowHarm(harm, args.Get<TowerType>(3));
    DecreaseBloodValue(harm);
    onHitRed();
    // Blood of exactly 0 is already death.
    if (blood <= 0) Die();
}

void ZombieSoldierController::ShowHarm(int harm, TowerType towerType) {
    harmItemController->PlayHarmEffect(harm, ZombieRules::HarmColor(towerType), false);
}

void ZombieSoldierController::onHitRed() {
    // A flash that is running is not restarted, so rapid fire does not hold the soldier at full
    // red.
    if (!visible || (hitRed_td && hitRed_td->ticking)) return;
    const auto fade = [this](TickData& timer) {
        // At 0.1 seconds the colour is a quarter of the way from red to white; from 0.4 on the
        // clamp holds it at white.
        spineController->ChangeSpineColor(Lerp(colors::Red, colors::White, Clamp01(timer.currentTimer / FlashSeconds)));
    };
    spineController->ChangeSpineRed();
    hitRed_td = TickTimer::ApplyTimer(FlashSeconds, {this, fade}, {this, fade}, false);
}

void ZombieSoldierController::Die() {
    // Set first, so that later hits and the end of a knock-back leave the corpse alone.
    m_isDeath = true;
    Stop();
    UnRegist();
    // Played once: a loop would stand the corpse up again for its last frame.
    PlayAnim(DeadName(zombieId), false, 1);
    const Rig::Animation* death = spineController->FindAnimation(DeadName(zombieId));
    if (!deadTD) deadTD = std::make_shared<TickData>();
    if (deadTD->ticking) return;
    // Without a death animation the duration is 0, and the corpse does not linger.
    deadTD->BeginTick(death ? death->duration : 0, nullptr, {this, &ZombieSoldierController::LeaveTheField});
}

void ZombieSoldierController::LeaveTheField() {
    // Read before recycling, which ends this life and may take the room with it.
    const Handle<SceneObject> attacked = GetRoom();
    CorpseTideManager::Instance().RecycleZombieSoldider(this);
    if (!attacked) return;
    const auto* comrades = CorpseTideManager::Instance().GetRoomSoldiers(attacked->name);
    // Checked after recycling, when this soldier no longer counts. An empty list means that it was
    // the last attacker; null means that no list is stored for the room, and then nothing is
    // posted.
    if (comrades && comrades->empty()) {
        EventManager::Instance().PostEvent(GameEventType::ZombieSoliderStopAttack, {attacked->name, 0, 1});
    }
}

void ZombieSoldierController::onHitBack(Vec2 direction) {
    if (!life || underHitBack) return;
    // Unit length, so that the ray is as long as the push and the velocity equals `hitBackSpeed`.
    direction = Normalized(direction);
    const auto wall = Physics::CastRay(Position(), direction, hitBackDistance, MaskOf(layers::Obstacle));
    // The push ends at the wall. With a distance of 0.25 and a speed of 2.5 it lasts 0.1 seconds;
    // a wall at 0.2 shortens it to 0.08.
    real_hitBackDistance = wall ? wall->distance : hitBackDistance;
    if (real_hitBackDistance <= ShortestHitBack) return;
    Stop();
    hitbackTimer = 0;
    underHitBack = true;
    hitBackVelocity = direction * hitBackSpeed;
    StopAnim();
}

void ZombieSoldierController::OnFixedUpdate() {
    if (!underHitBack) return;
    hitbackTimer += FixedStepSeconds;
    Object().SetPosition(Position() + hitBackVelocity * FixedStepSeconds);
    // Checked after the step, so the last one is a whole step and may carry slightly past the
    // distance.
    if (hitbackTimer < hitBackTime()) return;
    underHitBack = false;
    onHitBackEnd();
}

void ZombieSoldierController::onHitBackEnd() {
    hitBackVelocity = {0, 0};
    // The same target and tower as before the push, with a new path from where it landed. One that
    // was shot dead while sliding stays where it is.
    if (!m_isDeath) OnAttack(m_target, m_tower, true);
}

}  // namespace game
