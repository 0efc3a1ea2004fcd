/*
 * Runs the gun from aiming to the landed hit. CheckAttack chooses between the boss and a soldier
 * reserved through TowerTargetHelper, Attack turns the turret, and RealAttack launches one
 * projectile per muzzle of the level's config. Each projectile carries a Shot, so that
 * OnAttackComplete can post the harm even without the gun. The checkATM flag links the two ends: a
 * volley sets it and the first hit on a character clears it.
 */
#include "towers/attack/GunTower.h"

#include "battle/boss/ZombieConTroller.h"
#include "battle/feedback/SpineController.h"
#include "battle/match/Brennock.h"
#include "battle/waves/ZombieSoldierController.h"
#include "battle/weapons/GunWeaponAgent.h"
#include "core/pools/LightObjectPool.h"
#include "core/sound/SoundManager.h"
#include "screens/guide/NoviceGuideManager.h"
#include "towers/PictureLevels.h"
#include "towers/attack/TowerTargetHelper.h"

namespace game {

namespace {

constexpr int FirstPiercingLevel = 5;
// Higher levels reuse the last picture: level 14 shows the one for 12.
constexpr int LastPictureLevel = 12;

// These levels have a slot and a recoil of their own in the rig.
constexpr bool IsTwinLevel(int level) {
    return level >= 5 && level <= 8;
}

constexpr std::string_view GunRig = "rigs/towers/gun.json";
const AnimationAsk Fire{"fire", GunRig, "a gun plays when it fires, but at levels 5 to 8"};
const AnimationAsk TwinFire{"fire5-8", GunRig, "a gun of levels 5 to 8 plays when it fires"};
const SlotAsk Turret{"wuqi", GunRig, "shows a gun's turret, but at levels 5 to 8"};
const SlotAsk TwinTurret{"wuqi5-8", GunRig, "shows the twin turret of a gun of levels 5 to 8"};
const AttachmentAsk TurretAt{
    Turret,
    "wuqi_{0}",
    GunRig,
    "a gun shows at its level, the last one past 12",
    {"the gun's levels but 5 to 8, up to the highest MaxClass of BuildingId 301 in LevelBuilding.csv", [] {
         // Leaves out 5 to 8, which belong to the twin slot, so that a level is listed under one
         // slot only.
         return PictureLevels(TowerType::GunTower, LastPictureLevel, [](int level) { return !IsTwinLevel(level); });
     }}};
const AttachmentAsk TwinTurretAt{
    TwinTurret,
    "wuqi_{0}",
    GunRig,
    "a gun of levels 5 to 8 shows at its level",
    {"the gun's levels 5 to 8, up to the highest MaxClass of BuildingId 301 in LevelBuilding.csv",
     [] { return PictureLevels(TowerType::GunTower, LastPictureLevel, IsTwinLevel); }}};

}  // namespace

const std::vector<Handle<SceneObject>>& GunShootConfig::getFirePosList() {
    // The children are read once and kept, so fire points added to the base later go unnoticed. An
    // empty result is not kept and is asked for again.
    if (fire_childern.empty()) fire_childern = fireBase->Children();
    return fire_childern;
}

void GunTower::Init() {
    InitAttack("GunTower", nullptr);
    InitTurn();
    InitTalentInfo();
}

void GunTower::RefreshData() {
    TurretTower::RefreshData();
    // This also runs during set-up, so a gun that starts at level 2 completes the step too.
    if (level == 2 && InPlayerRoom()) NoviceGuideManager::Instance().CompleteSomeoneGuide(NoviceGuideStep::GunLv2);
}

void GunTower::InitTalentInfo() {
    // Talents are stored as percentages: 15 becomes a share of 0.15. The share is fixed here, so a
    // later change of talent counts only after another call.
    gunTalentData = InPlayerRoom() ? talentData[TalentAttributeType::GunHarm] / 100.0f : 0;
}

int GunTower::GetAttack() const {
    // Rounding up lets even a small talent add to a whole number: harm 10 with a share of 0.15
    // gives 11.5, hence 12, and a share of 0.01 gives 11.
    return static_cast<int>(std::ceil((gunTalentData + 1) * TurretTower::GetAttack()));
}

GunShootConfig* GunTower::curShootConfig() {
    // The place in the list decides, not the config's own level field: level 1 takes the first
    // entry. The list must therefore be in level order without gaps.
    return level >= 1 && level <= std::ssize(gunShootConfigs) ? &gunShootConfigs[level - 1] : nullptr;
}

bool GunTower::HasTwinTurret() const {
    return IsTwinLevel(level);
}

void GunTower::ChangeIcon() {
    const bool twin = HasTwinTurret();
    const int shown = std::min(level, LastPictureLevel);
    spineController->ChangeAnimtionName(twin ? TwinFire : Fire);
    // The slot not in use has to be emptied, or the old turret would stay visible beside the new
    // one on going from level 4 to 5 or from 8 to 9.
    spineController->ClearSlot(twin ? Turret : TwinTurret);
    spineController->ChnageSlot(twin ? TwinTurretAt(shown) : TurretAt(shown));
    LevelScaleAnim();
}

void GunTower::PlayAttackAnim() {
    if (spineController) spineController->PlayAnim(HasTwinTurret() ? TwinFire : Fire, false, 1);
}

void GunTower::CheckAttack(int time) {
    const Handle<ZombieConTroller> boss = Brennock::Instance()->zombie;
    if (!boss) return;
    // The soldier is this gun's for the frame, even if it then shoots at the boss.
    const auto soldier = TowerTargetHelper::Instance().GetNearestTarget(GetRoom(), Position(), false);
    const bool soldierInRange = soldier && Distance(soldier->Position(), Position()) < m_attackDistance;
    const bool bossInRange = Distance(boss->Position(), Position()) < m_attackDistance;

    // With both in range the soldier is shot, unless the boss is at this gun's room. At range 4, a
    // boss at 3 in another room loses to a soldier at 3.5.
    if (bossInRange && (!soldierInRange || boss->GetRoom() == GetRoom())) {
        StartAttack(boss->Object(), AttackObject::ZombieBoss, time);
    } else if (soldierInRange) {
        StartAttack(soldier->Object(), AttackObject::ZombieSolider, time);
    } else {
        TurnToDoor(false);
    }
}

// The kind of target is ignored, as the projectile may strike someone else; OnAttackComplete works
// it out from whoever was hit.
void GunTower::Attack(Handle<SceneObject> trans, AttackObject) {
    AimAndFire(trans->Position(), {this, [this] {
                                       PlayAttackAnim();
                                       RealAttack();
                                   }});
}

void GunTower::RealAttack() {
    GunShootConfig* config = curShootConfig();
    if (!config) return;
    // Set once per volley, not per barrel, so a gun with several muzzles still pays only once.
    checkATM = true;
    for (const auto& muzzle : config->getFirePosList()) {
        const auto agent = LightObjectPool::Instance().ApplyAsset<GunWeaponAgent>(config->bulletPath);
        if (!agent) continue;
        // The last argument is the time needed to cross the range: 4 units at speed 8 take 0.5.
        agent->onFire(muzzle->Position(), Rotated({0, 1}, muzzle->Rotation()), m_attackDistance / agent->speed);
        // The projectile owns its hit, which lands whether or not the gun still stands.
        agent->onTriggerEnter = {agent, std::bind_front(OnAttackComplete, CurrentShot())};
        agent->openCross = level >= FirstPiercingLevel;
    }
    SoundManager::Instance()->PlayGunShootClip();
}

GunTower::Shot GunTower::CurrentShot() {
    const GunShootConfig* config = curShootConfig();
    return {this, GetAttack(), config ? config->hitEffectPath : ""};
}

void GunTower::OnAttackComplete(const Shot& fired, WeaponAgent& agent, ITriggerable& triggerable) {
    const SceneObject& target = triggerable.Object();
    const auto character = target.Get<BaseCharacter>();
    if (!character) return;
    // While the gun stands, its present harm and effect apply, even after a level-up in flight;
    // once it is gone, the values stored at firing do.
    const Shot shot = fired.gun ? fired.gun->CurrentShot() : fired;
    const bool isSoldier = character->characterType == CharacterType::ZombieSoldier;
    const AttackObject kind = isSoldier ? AttackObject::ZombieSolider : AttackObject::ZombieBoss;
    if (const auto pushed = target.Get<IHitBack>()) pushed->onHitBack(Rotated({0, 1}, agent.Object().Rotation()));

    // Every hit counts twice, and the gun table is priced for that.
    PostHit(shot.harm, kind, target, Type);
    // Taking the flag before anything is paid keeps the volley's other projectiles from earning
    // again.
    const bool earns = shot.gun && std::exchange(shot.gun->checkATM, false);
    if (earns) shot.gun->PayCashMachines();
    PostHit(shot.harm, kind, target, Type);

    ShowHitEffect(shot.hitEffectPath, target);
    // The gun is tested again because listeners to the second hit may have removed it.
    if (earns && shot.gun) shot.gun->ChekShowCoin();
}

}  // namespace game
