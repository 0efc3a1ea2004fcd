/*
 * Checks whom a match sends its boss and soldiers against next: the digging towers of occupied
 * rooms, handed out from one queue that both sides share. GetNextDT takes the head of that queue,
 * while GetZombieSoliderNextAttackTarget looks at it without taking it. ClearAttackQueue starts a
 * new round, which the next GetNextDT fills. The last two tests place the user by hand and call
 * StartGame, since the boss's first target depends on where the user stands then.
 */
#include <gmock/gmock.h>

#include "battle/map/DoorPos.h"
#include "battle/map/MapManager.h"
#include "game_support/MatchTest.h"

namespace game {
namespace {

using BossTargets = MatchTest;

TEST_F(BossTargets, OnlyOccupiedRoomsAreQueued) {
    LoadMatch();
    EXPECT_FALSE(Match().GetNextDT(false));
    EXPECT_FALSE(Match().GetZombieSoliderNextAttackTarget());
    EnterRoom();
    EXPECT_EQ(Match().GetNextDT(true), DiggingOf(UserRoom()));
}

TEST_F(BossTargets, EveryRoomComesOnceARoundAndTheUsersNeverOpensTheMatch) {
    StartQuietMatch();
    for (int round = 0; round < 40; ++round) {
        Match().ClearAttackQueue();
        std::set<std::string> rooms{Match().GetNextDT(true)->RoomName()};
        EXPECT_FALSE(rooms.contains(User().room));
        // The look leaves the head in place, so GetNextDT(false) inside the loop must return the
        // same tower; taking it is what brings the loop to its end.
        while (const Handle<DiggingTower> soldiersTarget = Match().GetZombieSoliderNextAttackTarget()) {
            EXPECT_EQ(Match().GetNextDT(false), soldiersTarget);
            rooms.insert(soldiersTarget->RoomName());
        }
        EXPECT_EQ(rooms.size(), 6u);
    }
}

TEST_F(BossTargets, BrokenRoomsComeFirstAndADestroyedOneReadsAsNone) {
    StartQuietMatch();
    Boss().StopZombie();
    for (const int robot : {1, 3}) BreakDoor(Match().m_robots[robot]->GetRoom());
    for (int round = 0; round < 10; ++round) {
        Match().ClearAttackQueue();
        EXPECT_FALSE(Match().GetNextDT(false)->GetDoor());
        EXPECT_FALSE(Match().GetNextDT(false)->GetDoor());
    }

    const Handle<DiggingTower> next = Match().GetZombieSoliderNextAttackTarget();
    TowerManager::Instance().DestroyTower(next->GetRoom(), next);
    EXPECT_FALSE(Match().GetZombieSoliderNextAttackTarget());
    // The destroyed tower still has its place in the queue as an empty handle: this call takes
    // that entry, and the next one gets a living tower.
    EXPECT_FALSE(Match().GetNextDT(false));
    EXPECT_TRUE(Match().GetNextDT(false));
}

TEST_F(BossTargets, AMinerOnARoomsFloorDrawsTheBossToItsDoorButTheDoorwayIsNoFloor) {
    LoadMatch();
    const Handle<SceneObject> room = FreeRoom();
    User().Object().SetPosition(DoorOf(room)->doorPos->endPos);
    EXPECT_FALSE(Match().ValidePlayerInRoom());

    User().Object().SetPosition(MapManager::Instance()->GetRecentlyToDoorCanBuild(room));
    Match().StartGame();
    EXPECT_EQ(Boss().GetAttackTower(), DoorOf(room));
}

TEST_F(BossTargets, InTheYardOfMapTwoTheBossGoesThroughTheLastEmptyRoom) {
    for (const float distance : {6.5f, 6.6f}) {
        LoadMatch(2);
        SeatRobots();
        Handle<DiggingTower> lastEmpty;
        for (const auto& digging : TowerManager::Instance().GetAllDig()) {
            // There is no break, so the last unoccupied tower in the order of GetAllDig wins.
            if (!digging->GameStart) lastEmpty = digging;
        }
        User().Object().SetPosition({distance, 0});
        ASSERT_FALSE(Match().ValidePlayerInRoom());
        Match().StartGame();
        EXPECT_EQ(Boss().attackPlayer, distance > 6.5f);
        if (!Boss().attackPlayer) {
            EXPECT_EQ(Boss().GetAttackTower(), lastEmpty->GetDoor());
        }
        Restart();
    }
}

}  // namespace
}  // namespace game
