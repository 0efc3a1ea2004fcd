// The templates of the towers that shoot.

#include "battle/feedback/SpineController.h"
#include "engine/render/world/SortingGroup.h"
#include "engine/render/world/SpriteRenderer.h"
#include "towers/TowerManager.h"
#include "towers/attack/DronesTower.h"
#include "towers/attack/GunTower.h"
#include "towers/attack/RocketGunTower.h"
#include "towers/templates/Shots.h"
#include "towers/templates/TowerParts.h"

namespace game::tower_parts {
namespace {

// Every barrel does the gun table's harm, so the table's numbers depend on these.
struct GunStage {
    // The highest level of the stage, itself included; the stage starts one above the previous
    // stage's.
    int lastLevel;
    int barrels;
    // Must be one of ShotMaterials, since the shot and hit templates are registered for those
    // alone.
    std::string_view material;
};
// Must stay in rising order of level. Levels 1 and 2 have one wooden barrel; level 5 is a stage of
// its own that adds a second barrel to the iron shot.
constexpr GunStage GunStages[] = {{2, 1, "wood"},  {4, 1, "iron"},     {5, 2, "iron"},    {8, 2, "steel"},
                                  {10, 2, "gold"}, {11, 2, "crystal"}, {15, 3, "crystal"}};
constexpr float BarrelSpacing = 0.17f;
constexpr float BarrelLength = 0.5f;

// Builds the muzzles of all seven stages at once and gives each level a config that points at its
// stage's group, so levelling up needs no new objects.
void BuildGunTower(Builder root) {
    auto& gun = AddTower<GunTower>(root, TowerFunctionType::Attack);
    const Builder body = AddBody(root);
    gun.towerSR = AddPicture(body, "Towers/Gun/mount");
    const Builder turret = body.Child("Turret");
    gun.spineController = AddSkeleton(turret, "gun", 1);
    AddUpgradeHint(root, gun);

    // Runs on across the stages and is not reset, so each level from 1 to 15 gets one config.
    int level = 1;
    for (const auto& [lastLevel, barrels, material] : GunStages) {
        // Hangs on the object that holds the skeleton, so the muzzles turn with the aim.
        const Builder muzzles = turret.Child("Muzzles");
        for (int i = 0; i < barrels; ++i) {
            // Centres the row on the turret: one barrel sits at x 0, two at -0.085 and 0.085,
            // three at -0.17, 0 and 0.17.
            muzzles.Child("Muzzle").At((i - (barrels - 1) / 2.0f) * BarrelSpacing, BarrelLength);
        }
        for (; level <= lastLevel; ++level) {
            // Levels of one stage share the muzzles and paths; levels 6, 7 and 8 all use the two
            // steel barrels.
            gun.gunShootConfigs.push_back({level, GunShotPath(material), GunHitPath(material), muzzles, {}});
        }
    }
}

// Uses one rocket and one hit effect at every level, unlike the gun. The picture kept as towerSR
// is the launcher, not the mount, and it turns and scales with the turret.
void BuildRocketGunTower(Builder root) {
    auto& tower = AddTower<RocketGunTower>(root, TowerFunctionType::Attack);
    tower.AttackBulletPath = RocketPath;
    tower.HitEffectPath = RocketHitPath;
    const Builder body = AddBody(root);
    AddPicture(body, "Towers/RocketGun/mount");
    const Builder turret = body.Child("Turret").Scaled(0.85f);
    tower.towerSR = AddPicture(turret.Child("Launcher"), "ComnRes/Building/RocketGun/rocketGun_1", 1);
    tower.spineController = AddSkeleton(turret, "rocket_gun", 2);
    AddUpgradeHint(root, tower);
}

void BuildDronesTower(Builder root) {
    auto& tower = AddTower<DronesTower>(root, TowerFunctionType::Attack);
    tower.towerSR = AddPicture(AddBody(root), "Towers/Drones/pad");
    const Builder drone = root.Child("Drone");
    // A child of the root and not of the body, so the drone can move while its pad stays.
    tower.DronePart = drone;
    const Builder hull = drone.Child("Hull").At(0, 0.18f);
    // The hull has a sorting group of its own, since it lies outside the body's group.
    hull.Add<SortingGroup>(EffectOrder);
    AddPicture(hull, "Towers/Drones/drone");
    AddClip(hull, "DroneHover");
    // Places the two rotors as mirror images, 0.306 to each side of the hull.
    for (const float side : {-1, 1}) {
        const Builder rotor = hull.Child("Rotor").At(side * 0.306f, 0.225f);
        AddPicture(rotor, "Towers/Drones/rotor", 1);
        AddClip(rotor, "RotorSpin");
    }
    AddUpgradeHint(root, tower);
}

// Constructed at static initialisation. The keys come from TemplatePath, so they follow the tower
// type and are not spelled out here.
const RegisterTemplates templates{{TowerManager::TemplatePath(TowerType::GunTower), BuildGunTower},
                                  {TowerManager::TemplatePath(TowerType::RocketGunTower), BuildRocketGunTower},
                                  {TowerManager::TemplatePath(TowerType::DronesTower), BuildDronesTower}};

}  // namespace

}  // namespace game::tower_parts
