/*
 * Checks how the match screen follows its characters, through the row of avatars and the minimap.
 * Avatar tests tap a portrait and compare where the camera comes to rest; minimap tests move, hide
 * or kill characters and look at their symbols. Both rely on the order of parallel lists: the user
 * comes first among the avatars and the symbols, robot 0 has avatar 1, and symbol 1 is the boss's.
 */
#include "MatchScreenTest.h"
#include "battle/camera/CamerManager.h"
#include "battle/waves/ZombieSoldierController.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/pointer/HitTest.h"
#include "engine/ui/widgets/Image.h"
#include "screens/match/Avatar.h"
#include "screens/match/minimap/MinMapRoom.h"
#include "screens/match/minimap/MiniMap.h"

namespace game {
namespace {

class AvatarsTest : public MatchScreenTest {
protected:
    // Where the camera looks after a tap on the avatar.
    Vec2 LookThrough(Handle<Avatar> avatar) {
        // value() throws if the avatar has no point that can be tapped.
        driver->Tap(HitTest::TapPoint(avatar->Object()).value());
        // Gives the camera time to arrive before its position is read.
        Wait(2.5f);
        return CamerManager::Instance()->mainCam->Position();
    }
};

TEST_F(AvatarsTest, ATapLooksAtALivingCharacterOnceTheMatchRuns) {
    // The waits up to the first check take 1 + 2.5 = 3.5 s, which fits into the 6 s countdown, so
    // that tap comes before the match runs and must not move the camera.
    LoadMatch(1, 6);
    SeatRobots();
    IdleRobots();
    Wait(1);
    const Vec2 start = CamerManager::Instance()->mainCam->Position();
    EXPECT_LT(Distance(LookThrough(Screen().m_players[1]), start), 0.5f);
    EXPECT_EQ(Screen().m_players[0]->m_nameCanvasGroup->alpha, 1);

    EnterRoom();
    WaitForStart();
    Boss().Stop();
    const Vec2 atFirst = LookThrough(Screen().m_players[1]);
    const Vec2 atSecond = LookThrough(Screen().m_players[2]);
    const Vec2 first = Match().m_robots[0]->Position();
    // Compares distances only, so the camera need not be centred exactly on the robot.
    EXPECT_LT(Distance(atFirst, first), Distance(atSecond, first));

    // The robot goes before its death is announced.
    const std::string room = Match().m_robots[0]->room;
    Post(GameEventType::DestroyRobotRoom, {room});
    Post(GameEventType::ZombieKillRobot, {room});
    EXPECT_TRUE(Screen().m_players[1]->m_isDeath);
    // The camera was left at the second robot, so an unchanged position means that the dead
    // robot's avatar did nothing. The boss's avatar then shows that taps still work.
    EXPECT_EQ(LookThrough(Screen().m_players[1]), atSecond);
    EXPECT_NE(LookThrough(Screen().m_zombie), atSecond);
}

TEST_F(AvatarsTest, ThoseLeftOverFromALargerMatchAreHidden) {
    StartQuietMatch();
    const UIGame::Robots robots = Match().m_robots;
    // The user and each robot have an avatar here: 5 robots make 6. The smaller match below needs
    // 2, and the spare ones must no longer be found.
    EXPECT_EQ(playtest::FindAll("Avatars/Avatar").size(), robots.size() + 1);
    Screen().Hide();
    Wait(1);
    UIGame::Show({}, {robots[0]});
    Wait(0.5f);
    EXPECT_EQ(playtest::FindAll("Avatars/Avatar").size(), 2u);
}

using MiniMapTest = MatchScreenTest;

TEST_F(MiniMapTest, SymbolsFollowTheirCharactersButNotTheUserInItsRoom) {
    LoadMatch();
    MiniMap& map = *Screen().miniMap;
    // One symbol for each robot, plus the user's and the boss's.
    ASSERT_EQ(map.playerPoints.size(), Match().m_robots.size() + 2);
    Boss().Object().SetPosition(Match().map->Bounds().Size() / 2.0f);
    Step();
    EXPECT_LT(Distance(map.playerPoints[1]->LocalPosition(), {-6, -6}), 0.5f);

    EnterRoom();
    const Vec2 parked = map.playerPoints[0]->LocalPosition();
    // The user is moved far from the room on purpose: once inside, its symbol stays where it was
    // parked.
    User().Object().SetPosition({0, 0});
    Step();
    EXPECT_EQ(map.playerPoints[0]->LocalPosition(), parked);
    for (const auto& room : TowerManager::Instance().GetAllRoom()) {
        EXPECT_TRUE(map.miniMap->GetRect().Contains(map.GetRoom(room->name)->Position())) << room->name;
    }
}

TEST_F(MiniMapTest, ASoldiersSymbolGoesWithItAndServesTheNext) {
    StartQuietMatch();
    MiniMap& map = *Screen().miniMap;
    const std::size_t before = map.playerPoints.size();
    // Soldiers come with the running match, so a new symbol is awaited for up to 120 s. It and its
    // character are each last in their list.
    ASSERT_TRUE(WaitUntil([&] { return map.playerPoints.size() > before; }, 120));
    const auto soldier = map.m_characters.back();
    const auto symbol = map.playerPoints.back();
    soldier->Object().SetActive(false);
    Step();
    EXPECT_FALSE(symbol->IsActive());
    // Announcing a soldier again must take up the hidden symbol instead of adding another.
    map.AppearsZombieSoldier(soldier.As<ZombieSoldierController>());
    EXPECT_EQ(map.playerPoints.back(), symbol);
}

TEST_F(MiniMapTest, ASkullStaysOnlyOnADestroyedRoom) {
    LoadMatch();
    MiniMap& map = *Screen().miniMap;
    const Image& skull = *map.GetRoom("Room2")->skullImage;
    // The skull shows at exactly 0 and goes at anything above, even 0.01. After ShowDeathState it
    // stays, whatever value follows.
    map.ShowAttackRoomState("Room2", 0);
    EXPECT_TRUE(skull.IsEnabled());
    map.ShowAttackRoomState("Room2", 0.01f);
    EXPECT_FALSE(skull.IsEnabled());
    map.ShowDeathState("Room2");
    map.ShowAttackRoomState("Room2", 1);
    EXPECT_TRUE(skull.IsEnabled());
    // A room name that the map does not have must be ignored; the test passes if the call returns.
    map.ShowDeathState("Room99");
}

}  // namespace
}  // namespace game
