/*
 * Builds the projectiles, hit effects and level-up effect, and registers each builder under the
 * path by which it is asked for. Gun shots and hits come in one variant per material, with paths
 * made by the two path functions, which the gun tower's template calls as well. Drone shots and
 * rockets are plain bullets, while gun shots carry a collider and find their own hits.
 */
#include "towers/templates/Shots.h"

#include "battle/feedback/SpineController.h"
#include "battle/weapons/Bullet.h"
#include "battle/weapons/GunWeaponAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/world/ParticleEmitter.h"
#include "engine/render/world/Trail.h"
#include "engine/ui/kit/Theme.h"
#include "towers/effects/EffectColorSet.h"
#include "towers/effects/TowerAnimController.h"
#include "towers/effects/TowerLevelUpAnim.h"
#include "towers/templates/TowerParts.h"

namespace game::tower_parts {

// "iron" gives the path ending in GunShot_iron.prefab. Both registration and use go through here,
// so the key cannot drift apart.
std::string GunShotPath(std::string_view material) {
    return fmt::format("Assets/Asset/GameComn/Prefab/GunShot_{}.prefab", material);
}

std::string GunHitPath(std::string_view material) {
    return fmt::format("Assets/Asset/GameComn/Prefab/GunHit_{}.prefab", material);
}

namespace {

void BuildGunShot(std::string_view material, Builder root) {
    auto& agent = root.OnLayer(layers::Projectile).Add<GunWeaponAgent>();
    agent.speed = 12;
    agent.TriggerCamp = {LogicCamp::Zombie};
    // A trigger that reacts to the character layer alone; the camp set above narrows the hits to
    // zombies.
    agent.colliders = {root.Add<Collider>().SetCircle(0.16f).AsTrigger().Touching(MaskOf(layers::Character))};
    AddPicture(root, fmt::format("Towers/Effects/shot_{}", material), EffectOrder);
}

// Shared by rocket and gun hits. The clip sits on the root and plays on enable, so a reused effect
// starts afresh each time it is switched on.
void BuildHit(const std::string& picture, const std::string& clip, Builder root) {
    AddPicture(root.Child("Burst"), "Towers/Effects/" + picture, EffectOrder + 1);
    AddClip(root, clip);
}

void BuildDroneShot(Builder root) {
    root.Add<Bullet>().speed = 8;
    AddPicture(root, "Towers/Effects/shot_drone", EffectOrder);
}

// Trail and smoke hang on one exhaust point behind the rocket and are ordered below its picture,
// so that the rocket covers their start.
void BuildRocket(Builder root) {
    root.Add<Bullet>().speed = 5;
    AddPicture(root, "Towers/RocketGun/rocket", EffectOrder + 1);
    const Builder exhaust = root.Child("Exhaust").At(0, -0.22f);
    auto& trail = exhaust.Add<Trail>();
    trail.order = EffectOrder;
    trail.headWidth = 0.18f;
    trail.lifetime = 0.25f;
    auto& smoke = exhaust.Add<ParticleEmitter>(Theme::Picture("Towers/Effects/puff"), EffectOrder);
    smoke.loop = true;
    // With lifetimes of at most 0.35 seconds, about 14 puffs are alive at once.
    smoke.rate = 40;
    smoke.speed = {0.2f, 0.6f};
    smoke.lifetime = {0.2f, 0.35f};
    smoke.scale = {0.35f, 0.6f};

    // Refers to this rocket's own smoke and trail, so recolouring one shot leaves the others as
    // they are.
    auto& colorSet = root.Add<EffectColorSet>();
    colorSet.particles = {smoke};
    colorSet.trailRenderers = {trail};
    // Eight colours, index 0 to 7, for tower levels 1 to 8. LastColor in TurretTower.cpp must
    // match the last index: a higher one would be ignored by SetEffectColor and leave the shot's
    // colour unchanged.
    for (const auto rgb : {0xffe9c4, 0xffa86b, 0xff7a5c, 0x9fd4ff, 0x5fa8ff, 0xffe06b, 0xffc531, 0xc79bff}) {
        colorSet.EffectColors.push_back(Color::Hex(rgb));
    }
}

void BuildLevelUpEffect(Builder root) {
    root.Add<TowerLevelUpAnim>().spineController = AddSkeleton(root, "level_up", EffectOrder);
}

// Yields four fixed templates and two for each of the five materials, 14 in all.
std::vector<Template> AllShots() {
    std::vector<Template> all{{"Assets/Asset/GameComn/Prefab/AttackItem.prefab", BuildDroneShot},
                              {RocketPath, BuildRocket},
                              {RocketHitPath, std::bind_front(BuildHit, "blast", "RocketHit")},
                              {TowerAnimController::LevelUpAnimPath, BuildLevelUpEffect}};
    for (const std::string_view material : ShotMaterials) {
        // The bound material is a view, which stays valid because it points into string literals.
        // The picture name for the hit is a temporary, so it is bound as a string of its own.
        all.emplace_back(GunShotPath(material), std::bind_front(BuildGunShot, material));
        all.emplace_back(GunHitPath(material), std::bind_front(BuildHit, fmt::format("hit_{}", material), "ShotHit"));
    }
    return all;
}

// Runs during static initialisation. ShotMaterials and the path constants are constexpr, so they
// are ready by then whatever the order of source files.
const RegisterTemplates templates(AllShots());

}  // namespace

}  // namespace game::tower_parts
