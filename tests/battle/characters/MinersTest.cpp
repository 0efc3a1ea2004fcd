/*
 * Plays whole matches to check how the user's miner and the five robots walk, settle in rooms,
 * spend and get hurt. Tests steer the user by stick or screen drag, while the robots walk by
 * themselves and are only waited for. Digging is the state that ends a walk: from then on a miner
 * stands at the stay position of its room's digging tower and plays the digging clip. Most checks
 * therefore wait for that state first and read positions, rooms and animations afterwards.
 */
#include <gmock/gmock.h>

#include "battle/camera/CamerManager.h"
#include "battle/feedback/Progress.h"
#include "battle/feedback/SpineController.h"
#include "battle/map/DoorPos.h"
#include "battle/map/MapManager.h"
#include "core/sound/SoundManager.h"
#include "engine/render/world/SpriteRenderer.h"
#include "game_support/EventLog.h"
#include "game_support/MatchTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int FootstepsSound = 1014;

class Miners : public MatchTest {
protected:
    // Steers as a thumb would, and stops steering once the miner is there or digs.
    bool WalkTo(Vec2 place) {
        // The check also steers, so the heading is worked out anew each time it runs. The 0.2 has
        // to stay above what the stick ignores: offsets of up to 0.1 on both axes give no heading,
        // and that is at most 0.141 away, which already counts as there.
        const auto arrived = [&] {
            const Vec2 way = place - User().Position();
            User().MoveControl(way);
            return User().Stop || Length(way) < 0.2f;
        };
        return WaitUntil(arrived, 8);
    }

    // True for an empty list as well, so it says something only once the match has its robots.
    static bool AllRobotsDig() { return std::ranges::all_of(Match().m_robots, &RobotController::m_startDigging); }
};

TEST_F(Miners, TheStickPicksOneOfEightDirectionsAtFullSpeed) {
    LoadMatch();
    constexpr float Diagonal = 0.70711f;
    const struct {
        // Each axis of the stick is judged alone: 0.1 is still rest and 0.11 is already full
        // speed. So {0.05, 0.5} goes straight up, and {0.3, -0.3} becomes a diagonal of length 1,
        // no faster than a straight walk. The facing is -1 to the right and 1 both to the left and
        // straight up.
        Vec2 stick, heading;
        const char* animation;
        float facing;
    } cases[] = {
        {{0.3f, -0.3f}, {Diagonal, -Diagonal}, "walk", -1},
        {{0.05f, 0.5f}, {0, 1}, "walk", 1},
        {{1, 0}, {1, 0}, "walk", -1},
        {{0.1f, 0.1f}, {0, 0}, "idle", -1},
        {{-0.11f, 0}, {-1, 0}, "walk", 1},
    };
    for (const auto& [stick, heading, animation, facing] : cases) {
        SCOPED_TRACE(fmt::format("stick {}, {}", stick.x, stick.y));
        User().Object().SetPosition({0, 0});
        User().MoveControl(stick);
        Wait(0.3f);
        EXPECT_LT(Distance(User().Position(), heading * User().speed * 0.3f), 0.1f);
        EXPECT_EQ(User().spineController->nowAnim, animation);
        EXPECT_EQ(User().spineIcon->LocalScale().x, facing);
    }
}

TEST_F(Miners, ADragOnTheScreenWalksTheMinerAndTheCameraFollows) {
    LoadMatch();
    const Vec2 start = User().Position();
    driver->Drag({400, 500}, {800, 500}, 1);
    Wait(1.5f);

    const Vec2 end = User().Position();
    EXPECT_GT(end.x, start.x + 1.5f);
    EXPECT_NEAR(end.y, start.y, 0.05f);
    EXPECT_LT(Distance(CamerManager::Instance()->mainCam->Position(), end), 0.3f);
}

TEST_F(Miners, WallsStopTheMinerButItPassesTheDoorAndIsShutIn) {
    LoadMatch();
    const Handle<SceneObject> room = FreeRoom();
    const Handle<DoorPos> marker = DoorOf(room)->doorPos;
    // The direction from the attack position to the door cell tells whether this room is entered
    // upwards or downwards, so the test holds for either kind of room.
    const Vec2 inwards{0, marker->endPos.y > marker->attackPos.y ? 1 : -1};

    // One unit beside the doorway and 1.2 in front of it, so that walking inwards meets the wall.
    // The miner must be stopped about 0.8 from the wall's row, after some 0.4 of its way.
    User().Object().SetPosition(marker->endPos - inwards * 1.2f + Vec2{-1, 0});
    User().MoveControl(inwards);
    Wait(1);
    EXPECT_NEAR(std::abs(User().Position().y - marker->endPos.y), 0.8f, 0.15f);

    // The way in goes by three points: in front of the door, straight through it, then to the
    // tower. Heading for the tower at once could run into the wall again.
    ASSERT_TRUE(WalkTo(marker->endPos - inwards * 1.2f));
    ASSERT_TRUE(WalkTo(marker->endPos + inwards));
    ASSERT_TRUE(WalkTo(DiggingOf(room)->Position()));
    // A miner that digs must ignore the stick, so this push may not take it off its stay position.
    User().MoveControl({1, 1});
    Wait(1.2f);
    EXPECT_EQ(UserRoom(), room);
    EXPECT_LT(Distance(User().Position(), DiggingOf(room)->characterStayPos->Position()), 0.01f);
    EXPECT_LT(Distance(DoorOf(room)->Position(), marker->endPos), 0.01f);
    EXPECT_EQ(User().spineController->nowAnim, "wakuang");
    EXPECT_FALSE(User().playerCircle->IsActive());
}

TEST_F(Miners, FiveRobotsWalkToRoomsOfTheirOwnBeforeTheBossSetsOut) {
    LoadMatch();
    ASSERT_TRUE(WaitUntil(AllRobotsDig, 25));
    Step(2);

    std::set<std::string> rooms;
    for (const Handle<RobotController>& robot : Match().m_robots) {
        rooms.insert(robot->room);
        // The room's number follows the four letters of its name: a robot in Room3 has Robot10003
        // in its name.
        EXPECT_THAT(robot->GetRobotName(), testing::HasSubstr("Robot1000" + robot->room.substr(4)));
        EXPECT_EQ(robot->Position(), DiggingOf(robot->GetRoom())->characterStayPos->Position());
        EXPECT_EQ(robot->spineController->nowAnim, "wakuang");
    }
    // A set drops duplicates, so five entries mean that no two robots share a room.
    EXPECT_EQ(rooms.size(), 5u);
    EXPECT_EQ(SoundManager::Instance()->PlayingCount(FootstepsSound), 0);
}

TEST_F(Miners, ARobotWhoseRoomTheUserTakesGoesToTheSpareOne) {
    LoadMatch();
    // Asked for before the user moves in, while it is still the room that nobody heads for.
    const Handle<SceneObject> spare = FreeRoom();
    const Handle<RobotController> robot = Match().m_robots[2];
    EnterRoom(robot->m_tuple.first);

    ASSERT_TRUE(WaitUntil(AllRobotsDig, 25));
    EXPECT_EQ(robot->GetRoom(), spare);
    // Read through robot 0 although robot 2 took the spare room: a room taken by one robot must be
    // gone from the list that another holds.
    EXPECT_THAT(*Match().m_robots[0]->m_restRooms, IsEmpty());
}

TEST_F(Miners, ARobotKnowsHowFarItHasToGoAndStartsItsStrategyOnceAtItsRoom) {
    LoadMatch();
    const Handle<RobotController> robot = Match().m_robots.front();
    // The flag is true during the walk and false once the robot digs, and m_autoBuildRepair turns
    // the other way round.
    EXPECT_TRUE(robot->m_moveEnd) << "it heads for a room";
    EXPECT_FALSE(robot->m_autoBuildRepair);
    Step();
    const Handle<DiggingTower> tower = robot->m_tuple.second;
    // Measured before this frame's step of the walk.
    const float step = 0.1f;
    const float start = robot->m_distance;
    EXPECT_NEAR(start, Distance(robot->Position(), tower->Position()), step);
    Wait(1);
    EXPECT_NEAR(robot->m_distance, Distance(robot->Position(), tower->Position()), step);
    EXPECT_LT(robot->m_distance, start - 1);

    ASSERT_TRUE(WaitUntil(AllRobotsDig, 25));
    Step(2);
    // The distance is taken to the tower itself, while the robot stands at the stay position, so a
    // small rest is allowed.
    EXPECT_LT(robot->m_distance, 1.5f);
    EXPECT_FALSE(robot->m_moveEnd);
    EXPECT_TRUE(robot->m_autoBuildRepair);
}

TEST_F(Miners, ARobotShowsItsBloodOnlyWhileItIsNotFull) {
    LoadMatch();
    const Handle<RobotController> robot = Match().m_robots.front();
    const Handle<Progress> bar = robot->m_blood;
    ASSERT_TRUE(bar);
    EXPECT_FALSE(bar->Object().IsActive());
    robot->DecreaseBloodValue(robot->GetMaxBlood() / 2);
    EXPECT_TRUE(bar->Object().IsActive());
    EXPECT_FLOAT_EQ(bar->valueRender->Size().x, bar->MaxValue / 2);
    robot->ResetBlood();
    EXPECT_FALSE(bar->Object().IsActive());
    EXPECT_FLOAT_EQ(bar->valueRender->Size().x, bar->MaxValue);
}

TEST_F(Miners, ARobotKeepsItsOwnPurseAndTowersAndDiesWithItsRoom) {
    StartQuietMatch();
    const Handle<RobotController> robot = Match().m_robots.front();
    const Handle<SceneObject> room = robot->GetRoom();
    const int coins = robot->Coins();
    // 999 stands for coins and 998 for electricity, which starts at 0 here. The 500 asked of 997
    // does not make the answer false.
    EXPECT_TRUE(robot->isResourceEnough({{999, coins}, {998, 0}, {997, 500}}));
    EXPECT_FALSE(robot->isResourceEnough({{999, coins + 1}}));
    EXPECT_FALSE(robot->isResourceEnough({{998, 1}}));
    // Costs are taken without asking whether they can be paid: 2 off an electricity of 0 leaves
    // -2. A caller has to ask isResourceEnough first. The entry for 201 touches neither purse.
    robot->CostResources({{201, 3}, {999, 5}, {998, 2}});
    EXPECT_EQ(robot->Coins(), coins - 5);
    EXPECT_EQ(robot->Electric(), -2);

    EXPECT_TRUE(robot->ContainTower(DoorOf(room)));
    EXPECT_FALSE(robot->ContainTower(TowerType::GunTower, -1));
    const Handle<BaseTower> weak = Build(TowerType::GunTower, room), strong = Build(TowerType::GunTower, room);
    robot->BuildTower(weak);
    robot->BuildTower(strong);
    strong->LevelUp();
    // The two calls read the 2 differently: GetTowers gives the tower that was not raised, while
    // ContainTower needs the raised one and turns false when that is destroyed.
    EXPECT_THAT(robot->GetTowers(TowerType::GunTower, 2), ElementsAre(weak));
    EXPECT_TRUE(robot->ContainTower(TowerType::GunTower, 2));
    TowerManager::Instance().DestroyTower(room, strong);
    EXPECT_FALSE(robot->ContainTower(TowerType::GunTower, 2));

    EventManager::Instance().PostEvent(GameEventType::DestroyRobotRoom, {room->name});
    // No frame passes in between: the robot is gone, and off the match's list, by the time
    // PostEvent returns.
    EXPECT_FALSE(robot);
    EXPECT_EQ(Match().m_robots.size(), 4u);
}

TEST_F(Miners, AHitTintsRedUntilShortlyAfterTheLastOne) {
    LoadMatch();
    const auto tint = [] { return User().spineController->skeletonAnimation->color; };
    User().BeAttack();
    Wait(0.1f);
    User().BeAttack();
    // This is 0.25 seconds after the first hit but 0.15 after the second, and the tint must still
    // be there. At 0.25 after the second it must have ended, so each hit has to start the time
    // again.
    Wait(0.15f);
    EXPECT_EQ(tint(), colors::Red);
    Wait(0.1f);
    EXPECT_EQ(tint(), colors::White);
}

}  // namespace
}  // namespace game
