/*
 * Drives the build panel and the upgrade panel by simulated taps and checks what each press does
 * to the purse, the towers and the texts on screen. A case starts a quiet match, sets both
 * balances, taps a map cell and then presses a row: a free cell brings up UIDeviceCreate, a cell
 * with a tower on it UIDeviceUpgrade. Purse, TowerManager and Match are shared singletons, so the
 * balances have to be set before the press they are compared with. Panels arrive and leave some
 * frames after the tap, which is why nearly every press is followed by a wait for a named panel.
 */
#include "MatchScreenTest.h"
#include "battle/map/MapManager.h"
#include "data/DataManager.h"
#include "engine/assets/Localization.h"
#include "engine/input/Input.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/world/TileMap.h"
#include "engine/ui/kit/UiBuilder.h"
#include "engine/ui/pointer/HitTest.h"
#include "engine/ui/widgets/Image.h"
#include "playtest/players/Hands.h"
#include "screens/common/UIToast.h"
#include "screens/devices/DeviceItemUtil.h"
#include "screens/devices/UIDeviceCreate.h"
#include "screens/devices/UIDeviceUpgrade.h"
#include "screens/devices/UIGamingTouch.h"
#include "screens/devices/rows/GrayBtn.h"

namespace game {
namespace {

using enum TowerType;

// The build and the upgrade panel, opened and pressed by taps on the user's room. The user's seam digs nothing here,
// so that the money is what each case sets.
class DevicePanelsTest : public MatchScreenTest {
protected:
    void EnterQuietRoom() {
        StartQuietMatch();
        DiggingOf(UserRoom())->SetProductNum(0);
    }

    // Empties each balance by its own current amount before adding, so the result is absolute
    // whatever the match or an earlier round left behind. Each step is an ordinary purse change,
    // so call this before opening a panel or starting a log that reacts to coins.
    static void SetMoney(int coins, int electric) {
        Purse().DecreaseCoins(Purse().Coins());
        Purse().AddCoins(coins);
        Purse().DecreaseElectric(Purse().Electric());
        Purse().AddElectric(electric);
    }
    static int Count(TowerType type) {
        return static_cast<int>(TowerManager::Instance().GetTowers(type, UserRoom()).size());
    }
    // Ask again for each use: once a tower stands on the cell, a tap there no longer leads to the
    // build panel.
    static Vec2 FreeCell() { return MapManager::Instance()->GetRecentlyToDoorCanBuild(UserRoom()); }

    // The cell decides which panel comes; the name is only the one expected, and waiting for it is
    // what fails when the other opens.
    void Open(Vec2 cell, const std::string& panel) {
        playtest::TapCell(*driver, cell);
        driver->Until(panel);
    }
    // The tab number is also the number of the list it shows, so rows of tab 1 are found under
    // UIDeviceCreate/List1.
    void OpenBuildPanel(int tab) {
        Open(FreeCell(), "UIDeviceCreate");
        driver->Tap(fmt::format("UIDeviceCreate/Tab{}", tab));
    }
    // Waits until the panel has really gone, so that the next tap on the map does not meet one
    // that is still closing.
    void Close(const std::string& panel) {
        driver->Tap(panel + "/Close");
        driver->UntilGone(panel);
    }

    // What the toast says after the press; the panel stays open.
    std::string ToastAfterTapping(const std::string& button) {
        // A toast left from an earlier press would satisfy the wait below at once and hand back
        // the old text, so it is hidden and seen gone first.
        if (const auto toast = Showing<UIToast>()) toast->Hide();
        driver->UntilGone("UIToast");
        driver->Tap(button);
        driver->Until("UIToast");
        return TextOf("UIToast");
    }

    // Holds the button down while the tower goes, and lets go.
    void PressWhileDestroying(const std::string& button, Handle<BaseTower> tower) {
        // The point is taken while the tower lives, because the row may be gone by the time the
        // finger is lifted.
        const Vec2 point = playtest::TapPointOf(button).value();
        Service<Input>().Press(point);
        // The press has to be registered before the tower goes; otherwise the case would only show
        // a press on a dead tower's panel.
        Step(2);
        TowerManager::Instance().DestroyTower(UserRoom(), tower);
        Service<Input>().Release(point);
        Step(6);
    }
};

// One round of a refusal table. The toast is a function, so its text is looked up when it is
// compared and not when the table is built. The upgrade cases have no tabs: there the first field
// is a label and the second is ignored.
struct Refusal {
    const char* offer;
    int tab;
    int coins;
    int electric;
    std::function<std::string()> toast;
};

std::string Term(const char* term) {
    return Localization::GetNamed(term);
}

// The name is taken from level 1 whatever level is asked for: Needs(DoorTower, 5) combines the
// level 1 name of the door with the number 5.
std::string Needs(TowerType type, int level) {
    return Localization::FormatNamed("Game/device_limit", DataManager::Instance().GetName(type, 1), level);
}

// A press counts as a tap while the finger has moved less than 10 units, and only on the user's
// room.
TEST_F(DevicePanelsTest, ATapOpensAPanelOnlyOnTheUsersRoomAndNotAfterADrag) {
    EnterQuietRoom();
    const TileMap& room = *UserRoom()->Get<TileMap>();
    const auto onScreen = [](Vec2 cell) { return Camera::Main()->WorldToScreen(cell); };
    // Plays one press, move and release, then allows half a second for either panel. The answer is
    // stored before the panel is closed, so each call leaves the screen free for the next.
    const auto opensAPanel = [&](Vec2 from, Vec2 to) {
        Service<Input>().Press(from);
        Step(2);
        Service<Input>().Move(to);
        Step();
        Service<Input>().Release(to);
        const bool opened =
            WaitUntil([] { return playtest::IsShown("UIDeviceCreate") || playtest::IsShown("UIDeviceUpgrade"); }, 0.5f);
        for (const char* panel : {"UIDeviceCreate", "UIDeviceUpgrade"}) {
            if (playtest::IsShown(panel)) Close(panel);
        }
        return opened;
    };
    // A point that reaches the map beside the room.
    std::optional<Vec2> outside;
    // Samples the screen every 50 units until the topmost object is the map's touch area but the
    // world position has no tile of the room. Both loops test the result, so the first match ends
    // the search.
    for (float y = 300; y < 1700 && !outside; y += 50) {
        for (float x = 50; x < 1050 && !outside; x += 50) {
            const Handle<SceneObject> hit = HitTest::TopmostAt({x, y});
            const Vec2 world = Camera::Main()->ScreenToWorld({x, y});
            if (hit && hit->Get<UIGamingTouch>() && !room.HasTile(room.WorldToCell(world))) outside = Vec2{x, y};
        }
    }
    // The point is dereferenced at the end of the case, so a failed search has to stop here.
    ASSERT_TRUE(outside);

    // The panels' templates have not been loaded yet: a second tap while the first one's panel is on its way
    // opens nothing more.
    const Vec2 cell = onScreen(FreeCell());
    const Vec2 door = onScreen(DoorOf(UserRoom())->GetTowerPos().front());
    // Sent straight to the input, one step apart, so that the second tap falls before the first
    // panel can arrive. The driver's waits would let the first panel open in between.
    for (const Vec2 point : {cell, door}) {
        Service<Input>().Press(point);
        Service<Input>().Release(point);
        Step();
    }
    driver->Until("UIDeviceCreate");
    // Gives a wrongly accepted second tap the time to bring up its panel before its absence is
    // checked.
    Wait(0.5f);
    EXPECT_TRUE(playtest::FindAll("UIDeviceUpgrade").empty());
    Close("UIDeviceCreate");

    // The view follows the finger, so the cell is looked up anew for each tap.
    const auto free = [&] { return onScreen(FreeCell()); };
    // 9.9 units along either axis are still a tap, while exactly 10 are a drag, so the limit
    // itself is already excluded.
    EXPECT_TRUE(opensAPanel(door, door + Vec2{0, 9.9f}));
    EXPECT_TRUE(opensAPanel(free(), free() + Vec2{9.9f, 0}));
    EXPECT_FALSE(opensAPanel(free(), free() + Vec2{0, 10}));
    // No movement at all here, so it is the place and not a drag that keeps the panel away.
    EXPECT_FALSE(opensAPanel(*outside, *outside));
}

// Calls the rules directly, without a panel. A requirement pairs an id with a level; the expected
// messages show 201 answering to the door and 102 to the generator.
TEST_F(DevicePanelsTest, TheRulesCountAGoneDoorAsLevelZeroAndAMissingRowAsTheLimit) {
    EnterQuietRoom();
    using DeviceItemUtil::OtherDeviceLimit;
    // Money is not a device requirement, so a list of coins alone passes with an empty message.
    EXPECT_TRUE(OtherDeviceLimit({{Pay::CoinId, 10}}).ok);
    EXPECT_EQ(OtherDeviceLimit({{Pay::CoinId, 10}}).message, "");
    // The door comes first.
    EXPECT_EQ(OtherDeviceLimit({{201, 2}, {102, 2}}).message, Needs(DoorTower, 2));
    // The door at level 1 meets its demand, so the check goes on to the generator, which has not
    // been built.
    EXPECT_EQ(OtherDeviceLimit({{201, 1}, {102, 2}}).message, Needs(GeneratorTower, 2));
    EXPECT_TRUE(OtherDeviceLimit({{201, 1}}).ok);

    // The same demand for level 1 that has just passed fails once the door is gone, because its
    // level then counts as 0.
    TowerManager::Instance().DestroyTower(UserRoom(), DoorOf(UserRoom()));
    EXPECT_EQ(OtherDeviceLimit({{201, 1}}).message, Needs(DoorTower, 1));

    // No tower rows exist for this map. Both rules then report the limit as reached, which blocks
    // building instead of allowing it without end.
    Match().curMapID = 99;
    EXPECT_TRUE(DeviceItemUtil::ReachLevelLimit(GunTower, 1));
    EXPECT_TRUE(DeviceItemUtil::ReachCountLimit(GunTower));
    // Puts the match back on its own map, so that nothing running after these checks looks up the
    // missing one.
    Match().curMapID = 1;
}

// A build row tests the count limit, then the required tower, then coins, then electricity, and
// shows the first refusal it meets.
TEST_F(DevicePanelsTest, ABuildRowRefusesInOrderAndTakesNothing) {
    EnterQuietRoom();
    // A single ThornTower already fills its count limit, which the first two rounds rely on.
    Build(ThornTower);
    const Refusal cases[] = {
        // The count limit comes before the money, and the door before the money.
        {"ThornTower", 3, 1000, 1000, [] { return Term("Game/reach_max_count"); }},
        {"ThornTower", 3, 0, 0, [] { return Term("Game/reach_max_count"); }},
        {"Mining2Tower", 2, 0, 0, [] { return Needs(DoorTower, 5); }},
        {"GunTower", 1, 9, 100, [] { return Term("Game/coin_not_enough"); }},
        {"Mining1Tower", 2, 1000, 39, [] { return Term("Game/elect_not_enough"); }},
    };
    for (const auto& [offer, tab, coins, electric, toast] : cases) {
        SCOPED_TRACE(offer);
        SetMoney(coins, electric);
        // Counted inside the loop, after the fixture's own towers are in place, so that any tower
        // the refused press might add shows up.
        const auto towers = TowerManager::Instance().GetTowers(UserRoom()).size();
        OpenBuildPanel(tab);
        EXPECT_EQ(ToastAfterTapping(fmt::format("UIDeviceCreate/List{}/{}/Buy", tab, offer)), toast());
        EXPECT_EQ(Purse().Coins(), coins);
        EXPECT_EQ(Purse().Electric(), electric);
        EXPECT_EQ(TowerManager::Instance().GetTowers(UserRoom()).size(), towers);
        EXPECT_TRUE(playtest::IsShown("UIDeviceCreate"));
        // A refusal leaves the panel open, and the next round needs the map free to tap a cell
        // again.
        Close("UIDeviceCreate");
    }
}

TEST_F(DevicePanelsTest, AnUpgradeRowRefusesInOrderAndTakesNothing) {
    EnterQuietRoom();
    const Handle<BaseTower> gun = Build(GunTower);
    // A new gun has level 1, so three raises bring it to 4 and the panel offers level 5.
    for (int level = 1; level < 4; ++level) gun->LevelUp();
    // Level 5 asks for a generator of level 1, 150 coins and 6 electricity.
    const Refusal cases[] = {
        {"no generator", 0, 1000, 1000, [] { return Needs(GeneratorTower, 1); }},
        {"both short", 0, 149, 5, [] { return Term("Game/coin_not_enough"); }},
        {"power short", 0, 150, 5, [] { return Term("Game/elect_not_enough"); }},
    };
    // The rounds depend on their order, since gun and generator stay from one to the next. With
    // 149 coins and 5 electricity both are one short and the coins are named; with 150 coins only
    // the electricity is left to refuse.
    for (const auto& [what, unused, coins, electric, toast] : cases) {
        SCOPED_TRACE(what);
        // From the second round on the generator requirement is met, so the money can be reached.
        // The generator produces nothing, or the electricity would drift away from what the round
        // sets.
        if (std::string(what) == "both short") Build(GeneratorTower)->SetProductNum(0);
        SetMoney(coins, electric);
        Open(gun->GetTowerPos().front(), "UIDeviceUpgrade");
        EXPECT_EQ(ToastAfterTapping("UIDeviceUpgrade/Upgrade/Buy"), toast());
        EXPECT_EQ(Purse().Coins(), coins);
        EXPECT_EQ(Purse().Electric(), electric);
        Close("UIDeviceUpgrade");
        // A raise shows on the tower a little after the press, so the level is read only once a
        // wrong one would have had time to appear.
        Wait(0.3f);
        EXPECT_EQ(gun->level, 4);
    }
}

TEST_F(DevicePanelsTest, ARowAtItsLimitsOffersNothingMore) {
    EnterQuietRoom();
    // More money than any row here asks for, so that the level limit alone can close the offer.
    SetMoney(100000, 100000);
    const Handle<BaseTower> gun = Build(GunTower);
    while (!DeviceItemUtil::ReachLevelLimit(GunTower, gun->level)) gun->LevelUp();
    Open(gun->GetTowerPos().front(), "UIDeviceUpgrade");
    EXPECT_EQ(TextOf("UIDeviceUpgrade/Upgrade/Description"), Term("Game/reach_max_grade"));
    EXPECT_TRUE(playtest::FindAll("UIDeviceUpgrade/Upgrade/Buy/Price").empty());
    // The limit shuts raising but not removing.
    EXPECT_TRUE(playtest::TapPointOf("UIDeviceUpgrade/Remove/Buy"));
    Close("UIDeviceUpgrade");

    // The digging tower at the top has no video row.
    const Handle<BaseTower> seam = DiggingOf(UserRoom());
    while (!DeviceItemUtil::ReachLevelLimit(DigTower, seam->level)) seam->LevelUp();
    Open(seam->GetTowerPos().front(), "UIDeviceUpgrade");
    EXPECT_TRUE(playtest::FindAll("UIDeviceUpgrade/Video").empty());
    Close("UIDeviceUpgrade");
}

// The second tap of a double tap must find the row already spent, although the panel is still
// closing.
TEST_F(DevicePanelsTest, ADoubleTapBuildsOnceAndPaysOnce) {
    EnterQuietRoom();
    SetMoney(100, 0);
    OpenBuildPanel(1);
    // The point is fixed before the first tap, so both land on the same spot.
    driver->DoubleTap(playtest::TapPointOf("UIDeviceCreate/List1/GunTower/Buy").value());
    Wait(1);
    EXPECT_EQ(Count(GunTower), 1);
    // The gun costs 10, so one purchase leaves 90 and a second would leave 80.
    EXPECT_EQ(Purse().Coins(), 90);
    EXPECT_TRUE(playtest::FindAll("UIDeviceCreate").empty());
}

// Rows grey themselves, so the first tab is made anew only when the length of the affordable list changes, and only
// while it is the one shown.
TEST_F(DevicePanelsTest, TheFirstTabIsRebuiltWhenItsLengthChanges) {
    EnterQuietRoom();
    SetMoney(0, 0);
    Open(FreeCell(), "UIDeviceCreate");
    const auto rows = [] {
        std::vector<std::string> names;
        // Child handles may be empty, so those are skipped before the name is read.
        for (const auto& row : playtest::FindAll("UIDeviceCreate/List0/Viewport/Content")[0]->Children()) {
            if (row) names.push_back(row->name);
        }
        return names;
    };
    const auto gunRow = [] { return playtest::FindAll("UIDeviceCreate/List0/GunTower").at(0); };
    EXPECT_EQ(rows(), std::vector<std::string>{"GunTower"});
    // A handle turns false once its object is destroyed, so it tells a row that was kept from a
    // new one of the same name.
    const Handle<SceneObject> first = gunRow();

    // The gun is listed even with 0 coins, so at 10 the list still has one entry and the row
    // survives. At 50 the RocketGunTower joins, the length goes from 1 to 2 and the rows are
    // replaced.
    Purse().AddCoins(10);
    EXPECT_TRUE(first);
    Purse().AddCoins(40);
    EXPECT_FALSE(first);
    EXPECT_EQ(rows(), (std::vector<std::string>{"GunTower", "RocketGunTower"}));

    const Handle<SceneObject> second = gunRow();
    driver->Tap("UIDeviceCreate/Tab1");
    // 100 coins would make a third entry, but another tab is showing. Coming back does not rebuild
    // either, so the old two rows remain until the next coin event.
    Purse().AddCoins(50);
    driver->Tap("UIDeviceCreate/Tab0");
    EXPECT_TRUE(second);
    EXPECT_EQ(rows().size(), 2u);
    // The list of three is compared with the two of the last event on this tab.
    Purse().AddCoins(0);
    // Adding 0 coins still posts an event, and that alone is enough to trigger the comparison.
    EXPECT_FALSE(second);
    EXPECT_EQ(rows(), (std::vector<std::string>{"GunTower", "RocketGunTower", "GeneratorTower"}));
}

// Paying shortens the affordable list, so the first tab is made anew, pressed row and all, inside the press.
TEST_F(DevicePanelsTest, BuyingWithExactlyEnoughFromTheFirstTabBuildsOneTower) {
    EnterQuietRoom();
    SetMoney(49, 0);
    Open(FreeCell(), "UIDeviceCreate");
    // The last coin arrives while the panel is open, so the RocketGunTower row comes from a
    // rebuild and not from the first fill.
    Purse().AddCoins(1);
    ASSERT_TRUE(WaitUntil([] { return playtest::TapPointOf("UIDeviceCreate/List0/RocketGunTower/Buy").has_value(); }));
    // Started after the balance is set, so the payment is the one coin event it may hold.
    EventLog log{GameEventType::CoinUpdate};
    driver->Tap("UIDeviceCreate/List0/RocketGunTower/Buy");
    driver->UntilGone("UIDeviceCreate");
    Wait(0.5f);
    EXPECT_EQ(Count(RocketGunTower), 1);
    // After the payment the rebuilt tab has other rows under the finger, and the same press must
    // not buy from one of them.
    EXPECT_EQ(Count(GunTower), 0);
    EXPECT_EQ(Purse().Coins(), 0);
    EXPECT_EQ(log.posts.size(), 1u);

    // The next tap opens a panel again.
    Open(FreeCell(), "UIDeviceCreate");
}

TEST_F(DevicePanelsTest, RaisingAndRemovingByTaps) {
    EnterQuietRoom();
    // Exactly enough for two steps: 10 to build the gun leaves 16, and the raise to level 2 takes
    // those to 0.
    SetMoney(26, 0);
    OpenBuildPanel(1);
    driver->Tap("UIDeviceCreate/List1/GunTower/Buy");
    driver->UntilGone("UIDeviceCreate");
    ASSERT_EQ(Count(GunTower), 1);
    const Handle<BaseTower> gun = TowerManager::Instance().GetTowers(GunTower, UserRoom()).front();

    Open(gun->GetTowerPos().front(), "UIDeviceUpgrade");
    driver->Tap("UIDeviceUpgrade/Upgrade/Buy");
    EXPECT_EQ(Purse().Coins(), 0);
    driver->UntilGone("UIDeviceUpgrade");
    // The level follows the payment with a short delay, so it is waited for instead of read at
    // once.
    ASSERT_TRUE(WaitUntil([&] { return gun->level == 2; }, 0.5f));

    // Looked up for level 2, the level the gun has when it is removed. The purse is at 0 by then,
    // so the final balance is the refund itself.
    const Pay refund = DataManager::Instance().GetRemoveResources(GunTower, 2);
    Open(gun->GetTowerPos().front(), "UIDeviceUpgrade");
    driver->Tap("UIDeviceUpgrade/Remove/Buy");
    driver->UntilGone("UIDeviceUpgrade");
    EXPECT_FALSE(gun);
    EXPECT_EQ(Count(GunTower), 0);
    EXPECT_EQ(Purse().Coins(), refund.Coins());

    // The door goes up a level on the same cell's panel.
    SetMoney(15, 0);
    Open(DoorOf(UserRoom())->GetTowerPos().front(), "UIDeviceUpgrade");
    driver->Tap("UIDeviceUpgrade/Upgrade/Buy");
    ASSERT_TRUE(WaitUntil([] { return DoorOf(UserRoom())->level == 2; }, 0.5f));
    EXPECT_EQ(Purse().Coins(), 0);
}

TEST_F(DevicePanelsTest, AWatchedVideoRaisesTheDoorForNothingOnceAMatch) {
    EnterQuietRoom();
    // With nothing in the purse, a raise can only have come from the video.
    SetMoney(0, 0);
    const Vec2 door = DoorOf(UserRoom())->GetTowerPos().front();
    Open(door, "UIDeviceUpgrade");
    driver->Tap("UIDeviceUpgrade/Video/Buy");
    WatchVideoToItsEnd();
    driver->UntilGone("UIDeviceUpgrade");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(WaitUntil([] { return DoorOf(UserRoom())->level == 2; }, 0.5f));
    EXPECT_EQ(Purse().Coins(), 0);

    Open(door, "UIDeviceUpgrade");
    EXPECT_TRUE(playtest::FindAll("UIDeviceUpgrade/Video").empty());
    Close("UIDeviceUpgrade");
    // The door has used its video, yet the seam still offers one, so the allowance is kept per
    // tower and not for the whole room.
    Open(DiggingOf(UserRoom())->GetTowerPos().front(), "UIDeviceUpgrade");
    EXPECT_FALSE(playtest::FindAll("UIDeviceUpgrade/Video").empty());
}

// The press starts on a living tower and ends after it is gone, for the raise and for the removal
// alike.
TEST_F(DevicePanelsTest, ATowerThatDiesUnderItsOpenPanelIsNeitherChargedLevelledNorRefunded) {
    EnterQuietRoom();
    for (const char* row : {"UIDeviceUpgrade/Upgrade/Buy", "UIDeviceUpgrade/Remove/Buy"}) {
        SCOPED_TRACE(row);
        SetMoney(100, 0);
        const Handle<BaseTower> gun = Build(GunTower);
        Open(gun->GetTowerPos().front(), "UIDeviceUpgrade");
        PressWhileDestroying(row, gun);
        driver->UntilGone("UIDeviceUpgrade");
        Wait(0.5f);
        // The fixture's Build takes nothing from the purse, so 100 is the untouched balance: less
        // would be a charge, more a refund.
        EXPECT_EQ(Purse().Coins(), 100);
        EXPECT_EQ(Count(GunTower), 0);
        // It closed as it should, and lets the next tap through.
        Open(FreeCell(), "UIDeviceCreate");
        Close("UIDeviceCreate");
    }
}

TEST_F(DevicePanelsTest, GameOverClosesAPanelAndDiscardsOneStillOnItsWay) {
    // The panel's template has not been loaded yet in this run.
    EnterQuietRoom();
    // Asks for the page directly and ends the match without a step in between, so the panel is
    // still being loaded when the game is over.
    DeviceItemUtil::ShowDevicePage(DoorOf(UserRoom())->GetTowerPos().front(), 0);
    Match().GameOver(false);
    // Time for the requested panel to arrive, so that its absence means it was discarded and not
    // merely late.
    Step(10);
    EXPECT_TRUE(playtest::FindAll("UIDeviceUpgrade").empty());
    UIManager::Instance()->HideAll();

    EnterQuietRoom();
    Open(FreeCell(), "UIDeviceCreate");
    // This time the panel is already open, so it has to be closed by the end of the match.
    Match().GameOver(false);
    Wait(1);
    EXPECT_TRUE(playtest::FindAll("UIDeviceCreate").empty());
    UIManager::Instance()->HideAll();

    // Nothing of either blocks the next match's taps.
    EnterQuietRoom();
    Open(FreeCell(), "UIDeviceCreate");
}

// The grey material loads once, after the first rows have been rendered.
TEST_F(DevicePanelsTest, AGreyMaterialThatArrivesLateTakesTheRowsLastState) {
    driver->UntilGone("UISplash");
    UiBuilder overlay = Builder(*UIManager::Instance()->uiEffectRoot);
    const auto button = [&](const char* name) { return overlay.Child(name).Size(100).With<Image>().With<GrayBtn>(); };
    const Handle<GrayBtn> grey = button("Grey").Get<GrayBtn>(), plain = button("Plain").Get<GrayBtn>();
    grey->SetGray(true);
    // Made grey and then plain again before the material is there: only the last state may be
    // applied when it comes.
    plain->SetGray(true);
    plain->SetGray(false);
    // If the material had already arrived, the wait below would prove nothing, so the case stops
    // here.
    ASSERT_FALSE(grey->Object().Get<Image>()->IsGrey());
    EXPECT_TRUE(WaitUntil([&] { return grey->Object().Get<Image>()->IsGrey(); }, 1));
    EXPECT_FALSE(plain->Object().Get<Image>()->IsGrey());
}

}  // namespace
}  // namespace game
