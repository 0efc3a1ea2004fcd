// The templates of the towers that produce or support.

#include "battle/feedback/SpineController.h"
#include "engine/render/world/ParticleEmitter.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/ui/kit/Theme.h"
#include "towers/TowerManager.h"
#include "towers/producers/ATMTower.h"
#include "towers/producers/GeneratorTower.h"
#include "towers/producers/MiningTower.h"
#include "towers/support/RefrigeratorTower.h"
#include "towers/support/RepairStationTower.h"
#include "towers/support/ThornTower.h"
#include "towers/support/TrapTower.h"
#include "towers/templates/TowerParts.h"

namespace game::tower_parts {
namespace {

// The type is a parameter, not T::Type, since several templates share MiningTower under different
// types. The root comes last so that binding the first two arguments leaves a callable that takes
// only a Builder.
template <class T>
void BuildProducer(TowerType type, const std::string& picture, Builder root) {
    auto& tower = AddTower<T>(root, TowerFunctionType::Product, type);
    const Builder body = AddBody(root);
    tower.towerSR = AddPicture(body, "ComnRes/Building/" + picture);
    AddClip(body, "TowerWork");
    AddUpgradeHint(root, tower);
}

template <class T>
Template Producer(std::string_view name, TowerType type, std::string picture) {
    // Nothing is built yet: bind_front keeps its own copies of the type and picture, which must
    // outlive this call.
    return {TowerManager::TemplatePath(name), std::bind_front(BuildProducer<T>, type, picture)};
}

// Returns the tower so that a fuller builder, such as BuildTrap, can go on to fill its other
// fields. Unlike a producer, a prop gets neither clip nor upgrade hint.
template <class T>
T& BuildProp(Builder root, TowerFunctionType role) {
    auto& tower = AddTower<T>(root, role);
    tower.towerSR = AddPicture(AddBody(root), fmt::format("ComnRes/Building/Props/props_{}", Code(T::Type)));
    return tower;
}

template <class T>
Template Prop(TowerFunctionType role) {
    // The role is captured by value because the lambda runs after this function has returned.
    return {TowerManager::TemplatePath(T::Type), [role](Builder root) { BuildProp<T>(root, role); }};
}

// Sets only what both users share; the caller decides between a steady stream and a burst.
ParticleEmitter& AddGlints(Builder root, Color color) {
    auto& glints = root.Child("Glints").Add<ParticleEmitter>(Theme::Picture("Towers/Effects/glint"), EffectOrder);
    glints.startColor = color;
    glints.scale = {0.3f, 0.6f};
    return glints;
}

void BuildRefrigerator(Builder root) {
    BuildProp<RefrigeratorTower>(root, TowerFunctionType::Zombie);
    auto& frost = AddGlints(root, Color::Hex(0xd8f7ff));
    frost.loop = true;
    frost.rate = 3;
    frost.area = {0.8f, 0.6f};
    frost.angle = {250, 290};
    frost.speed = {0.15f, 0.3f};
    frost.lifetime = {0.8f, 1.2f};
}

void BuildTrap(Builder root) {
    auto& trap = BuildProp<TrapTower>(root, TowerFunctionType::Zombie);
    trap.trapRender = trap.towerSR;
    // The child starts inactive, so the jaws stay hidden until something turns it on. Their order,
    // 10, lies between the picture's 0 and the glints' 30.
    trap.spineController = AddSkeleton(root.Child("Jaws").Inactive(), "trap", StandingOrder);
    trap.trapEffect = AddGlints(root, colors::Coin);
    // Without this the burst would go off as soon as the tower is enabled.
    trap.trapEffect->playOnEnable = false;
    trap.trapEffect->burst = 14;
}

// Built during static initialisation, so TemplatePath and RegisterTemplates must not rely on
// another source file's dynamically initialised statics being ready.
const RegisterTemplates templates{
    Producer<GeneratorTower>("GeneratorTower", TowerType::GeneratorTower, "Generator/generator_1"),
    Producer<MiningTower>("Mining1Tower", TowerType::Mining1Tower, "Mining/mining_103"),
    Producer<MiningTower>("Mining2Tower", TowerType::Mining2Tower, "Mining/mining_104"),
    Producer<MiningTower>("Mining3Tower", TowerType::Mining3Tower, "Mining/mining_105"),
    // It has no code of its own, and yields as the third does.
    Producer<MiningTower>("Mining4Tower", TowerType::Mining3Tower, "Mining/mining_106"),
    Prop<ATMTower>(TowerFunctionType::Additional),
    Prop<RepairStationTower>(TowerFunctionType::Defence),
    Prop<ThornTower>(TowerFunctionType::Zombie),
    {TowerManager::TemplatePath(TowerType::RefrigeratorTower), BuildRefrigerator},
    {TowerManager::TemplatePath(TowerType::TrapTower), BuildTrap},
};

}  // namespace

}  // namespace game::tower_parts
