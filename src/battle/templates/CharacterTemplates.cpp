/*
 * Assembles the player, the robots and the boss from components, one builder function for each
 * prefab path. The robot and the player share AddMiner, the robot and the boss share AddWalking,
 * and AddLooks gives all three their rig. The builders also store the child parts in the
 * controllers' fields, so the controllers need not search for them. The table at the end ties each
 * path to its builder.
 */
#include "battle/boss/ZombieConTroller.h"
#include "battle/characters/PlayerController.h"
#include "battle/characters/RobotController.h"
#include "battle/feedback/Bars.h"
#include "battle/feedback/Progress.h"
#include "battle/feedback/SpineController.h"
#include "battle/match/Brennock.h"
#include "engine/animation/Skeleton.h"
#include "engine/assets/Template.h"
#include "engine/navigation/DestinationSetter.h"
#include "engine/navigation/PathFollower.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/render/world/WorldText.h"
#include "robots/debug/RobotAIDebugger.h"

namespace game {
namespace {

// Drawing orders from the bottom up: the ring on the floor, the characters, and the net over them.
constexpr int FloorMarkerOrder = 0;
constexpr int CharacterOrder = 10;
constexpr int NetOrder = 30;

// The rig is a stand-in until the character's Init has loaded its own.
void AddLooks(Builder root, BaseCharacter& character, const std::string& rig) {
    // The rig sits on a child, apart from the root that carries the collider and the controller.
    // The character is given both the child and its SpineController.
    const Builder body = root.Child("Body");
    body.Add<Skeleton>(rig, CharacterOrder);
    character.spineController = body.Add<SpineController>();
    character.spineIcon = body;
}

// For characters that follow paths, the robots and the boss. The PathFollower starts switched off,
// so the character stays put until something enables it.
void AddWalking(Builder root, BaseCharacter& character) {
    root.Add<Body>(Body::Kind::Driven);
    root.Add<DestinationSetter>();
    root.Add<PathFollower>().SetEnabled(false);
    character.UseRotation = true;
}

// Adds what the player's and the robots' miners have in common, and returns the controller so that
// the caller can fill in the rest.
template <class Miner>
Miner& AddMiner(Builder root, LogicCamp camp, const std::string& unitType) {
    // Half as wide as a doorway, and round so that it slides past the doorposts.
    root.OnLayer(layers::Character).Add<Collider>().SetCapsule({0.5f, 0.6f}, {0, -0.1f});
    Miner& miner = root.Add<Miner>();
    miner.Camp = camp;
    miner.TriggerUnitType = unitType;
    miner.bodySize = {{0, 0.2f}, {0.6f, 1.1f}};
    AddLooks(root, miner, "rigs/cast/miner.json");
    return miner;
}

const engine::PictureAsk PlayerRing{"Assets/Asset/Cast/Shared/ring.png",
                                    "the player's miner stands on, to be told from the others"};

void BuildPlayer(Builder root) {
    auto& player = AddMiner<PlayerController>(root, LogicCamp::Player, "Player");
    // The player gets a solid body in place of AddWalking, so it has no destination and no path to
    // follow.
    root.Add<Body>(Body::Kind::Solid);
    // Near the miner's feet: the capsule, 0.6 high and centred at -0.1, reaches down to -0.4.
    const Builder circle = root.Child("Circle").At(0, -0.36f);
    circle.Add<SpriteRenderer>(PlayerRing, FloorMarkerOrder);
    player.playerCircle = circle;
}

void BuildRobot(Builder root) {
    auto& robot = AddMiner<RobotController>(root, LogicCamp::Robot, "Robot");
    AddWalking(root, robot);
    // The bar starts hidden; the controller holds it in m_blood and can show it when needed.
    robot.m_blood = AddBar(root.Child("Blood").At(0, 1.3f).Inactive(), 0.8f, colors::Good);
    root.Add<RobotAIDebugger>();
}

void BuildBoss(Builder root) {
    // Twice as wide as a miner's capsule, which is 0.5.
    root.OnLayer(layers::Character).Add<Collider>().SetCapsule({1, 1.5f}, {0, 0.25f});
    auto& boss = root.Add<ZombieConTroller>();
    boss.Camp = LogicCamp::Zombie;
    boss.TriggerUnitType = "ZombieBoss";
    boss.bodySize = {{0, 0.35f}, {0.7f, 1}};
    AddLooks(root, boss, "rigs/cast/boss.json");
    AddWalking(root, boss);

    boss.bloodProgress = AddBar(root.Child("Blood").At(0.25f, 1.72f), 1.3f, colors::Danger);
    // Empty until a level is written to it. It stands to the left of the blood bar and is aligned
    // right, so a longer number grows away from the bar.
    auto& level = root.Child("Level").At(-0.48f, 1.72f).Add<WorldText>("", 34, FeedbackOrder);
    level.style.align = TextAlign::Right;
    boss.levelText = level;
    boss.harmShowPos = root.Child("HarmShowPos").At(0.55f, 0.5f);

    // The net has a skeleton and a SpineController of its own, so it can be animated apart from
    // the boss's body.
    const Builder net = root.Child("Net");
    net.Add<Skeleton>("rigs/cast/boss_trap.json", NetOrder);
    boss.trapSpine = net.Add<SpineController>();
    // Two anchors, 0.1 to either side of the boss's root.
    boss.pos1 = root.Child("NetLeft").At(-0.1f, 0);
    boss.pos2 = root.Child("NetRight").At(0.1f, 0);
}

// Constructing this object does the registering, while the program's globals are initialised. The
// paths are the constants that Brennock loads by, so both sides change together.
const RegisterTemplates templates{
    {Brennock::PlayerPath, BuildPlayer},
    {Brennock::RobotPath, BuildRobot},
    {Brennock::ZombiePath, BuildBoss},
};

}  // namespace
}  // namespace game
