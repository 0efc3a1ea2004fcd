#include "battle/characters/KelmAIPath.h"
#include "battle/feedback/SpineController.h"
#include "battle/waves/CorpseTideManager.h"
#include "battle/waves/ZombieSoldierController.h"
#include "engine/assets/Template.h"
#include "engine/navigation/Avoidance.h"
#include "engine/navigation/DestinationSetter.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/world/SortingGroup.h"

namespace game {
namespace {

constexpr int CharacterOrder = 10;
constexpr float BodyRadius = 0.3f;
constexpr float HitBackSpeed = 2.5f;

// The big ones need more elbow room, and a shot moves them less.
struct Kind {
    int id;
    float avoidanceRadius;
    float hitBackDistance;
};
constexpr Kind Kinds[]{{201, 0.26f, 0.25f}, {202, 0.26f, 0.25f}, {203, 0.32f, 0.18f}, {204, 0.26f, 0.25f},
                       {205, 0.32f, 0.18f}, {206, 0.26f, 0.25f}, {207, 0.38f, 0.12f}};

void BuildSoldier(Builder root, const Kind& kind) {
    root.OnLayer(layers::Character);
    auto& soldier = root.Add<ZombieSoldierController>();
    soldier.zombieId = kind.id;
    soldier.Camp = LogicCamp::Zombie;
    soldier.TriggerUnitType = "ZombieSoldier";
    soldier.UseRotation = true;
    soldier.bodySize = {{0, 0.15f}, {0.4f, 0.5f}};
    soldier.hitBackDistance = kind.hitBackDistance;
    soldier.hitBackSpeed = HitBackSpeed;
    soldier.m_headTrans = root.Child("Head").At(0, 0.25f);
    soldier.harmShowPos = root.Child("HarmShowPos").At(0, 0.85f);

    // Its own order tells the sizes apart; the group makes it stand among the towers by its place.
    const Builder body = root.Child("Body");
    body.Add<SortingGroup>(CharacterOrder);
    body.Add<Skeleton>(fmt::format("rigs/cast/soldier_{}.json", kind.id));
    soldier.spineController = body.Add<SpineController>();
    soldier.spineIcon = body;

    // Paths keep it off the walls and avoidance off its kind: it need only feel doors and shots.
    root.Add<Body>(Body::Kind::Driven);
    root.Add<Collider>().SetCircle(BodyRadius).Touching(~MaskOf(layers::Obstacle, layers::Character));
    root.Add<KelmAIPath>().SetEnabled(false);
    root.Add<DestinationSetter>();
    root.Add<Avoidance>().radius = kind.avoidanceRadius;
}

std::vector<Template> SoldierTemplates() {
    std::vector<Template> all;
    for (const Kind& kind : Kinds) {
        all.emplace_back(CorpseTideManager::SoldierPath(kind.id), [&kind](Builder root) { BuildSoldier(root, kind); });
    }
    return all;
}

const RegisterTemplates templates(SoldierTemplates());

}  // namespace
}  // namespace game
