/*
 * Checks the two popups that appear during a match: the repair dialog, which comes when the user's
 * door breaks, and the wave warning. The dialog holds the time scale at 0 until a fully watched
 * video restores the door or the player gives up, so each way out is checked for setting the scale
 * back to 1. The warning takes no pointer input and goes away by itself.
 */
#include "MatchScreenTest.h"
#include "engine/ui/pointer/HitTest.h"
#include "engine/ui/widgets/Image.h"
#include "screens/match/minimap/MinMapRoom.h"
#include "screens/match/minimap/MiniMap.h"
#include "screens/match/popups/UIRepairDoor.h"
#include "screens/match/popups/UIWarning.h"

namespace game {
namespace {

using RepairDialogTest = MatchScreenTest;

TEST_F(RepairDialogTest, AVideoRestoresTheDoorOnceAMatch) {
    StartQuietMatch();
    // Held across the whole case: the minimap's mark for the room must come on with the break and
    // go off with the repair.
    const Image& skull = *Screen().miniMap->GetRoom(UserRoom()->name)->skullImage;
    BreakDoor(UserRoom());
    driver->Until("UIRepairDoor");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(HeartBeats());
    EXPECT_TRUE(skull.IsEnabled());
    EXPECT_FALSE(playtest::TapPointOf("UIGame/Repair"));

    driver->Tap("UIRepairDoor/Video");
    // Closing the video early earns nothing, so the dialog stays, time stays frozen and the offer
    // can be taken again.
    driver->Tap("HouseVideo/Close");
    driver->UntilGone("HouseVideo");
    Wait(0.5f);
    EXPECT_TRUE(Showing<UIRepairDoor>());
    EXPECT_EQ(Time::Scale(), 0);

    driver->Tap("UIRepairDoor/Video");
    WatchVideoToItsEnd();
    driver->UntilGone("UIRepairDoor");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(DoorOf(UserRoom())->GetBloodProgress(), 1);
    EXPECT_FALSE(skull.IsEnabled());

    // The one video is spent, so this break brings no dialog and the door is gone for good.
    BreakDoor(UserRoom());
    Wait(0.5f);
    EXPECT_FALSE(Showing<UIRepairDoor>());
    EXPECT_FALSE(DoorOf(UserRoom()));
}

TEST_F(RepairDialogTest, GivingUpOrClosingLosesAtOnce) {
    for (const char* button : {"UIRepairDoor/GiveUp", "UIRepairDoor/Close"}) {
        StartQuietMatch();
        // A copy, because it is compared after the match has been lost.
        const std::string room = UserRoom()->name;
        EventLog log{GameEventType::DoorDestroy, GameEventType::GameOver};
        BreakDoor(UserRoom());
        driver->Until("UIRepairDoor");
        EXPECT_FALSE(HeartBeats());
        // Drops what the break itself posted, so that the log holds just what the button causes,
        // in order: the door first, then the end of the match.
        log.posts.clear();

        driver->Tap(button);
        EXPECT_EQ(log.Types(), (std::vector{GameEventType::DoorDestroy, GameEventType::GameOver}));
        EXPECT_EQ(log.posts.at(0).args.Text(0), room);
        EXPECT_EQ(Time::Scale(), 1);
        driver->Until("UIGameOver");
        UIManager::Instance()->HideAll();
    }
}

TEST_F(RepairDialogTest, OneThatArrivesAfterGameOverFreezesNothing) {
    StartQuietMatch();
    BreakDoor(UserRoom());
    // No step lies between the break and the end, so the dialog is still on its way when the match
    // is over.
    Match().GameOver(true);
    Step(3);
    EXPECT_TRUE(playtest::FindAll("UIRepairDoor").empty());
    EXPECT_FALSE(Showing<UIRepairDoor>());
    EXPECT_EQ(Time::Scale(), 1);
}

using WaveWarningTest = MatchScreenTest;

TEST_F(WaveWarningTest, LetsTapsThroughAndHidesThreeSecondsAfterTheFirst) {
    LoadMatch();
    UIWarning::Show();
    Wait(2);
    UIWarning::Show();
    // The second call at 2 seconds does not restart the clock: the warning is still up at 2.9 and
    // gone at 3.1, where a restart would keep it until 5.
    Wait(0.9f);
    const Vec2 band = playtest::FindAll("UIWarning/Band").at(0)->Position();
    EXPECT_EQ(HitTest::TopmostAt(band)->name, "Joystick");
    Wait(0.2f);
    EXPECT_FALSE(Showing<UIWarning>());
}

}  // namespace
}  // namespace game
