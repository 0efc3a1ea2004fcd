/*
 * Sends UIManager show, hide and hide-all requests for a small popup, then checks how many boards
 * exist and how many can be seen. BuildBoard is registered under six prefab paths, Show and Hide
 * send the requests, and Boards walks the scene to count the result. Loading and hiding take time,
 * so tests wait before they read the counts.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "core/ui/ClickListener.h"
#include "core/ui/UIManager.h"
#include "engine/assets/Template.h"
#include "engine/ui/kit/UiBuilder.h"
#include "game_support/GameTest.h"

namespace game {
namespace {

using testing::IsEmpty;

// A popup with one button that pays, as a shop's would.
class Board : public UIPanelBase {
public:
    void OnShow() override {
        UIPanelBase::OnShow();
        ++shows;
    }

    int shows = 0;
    int paid = 0;
};

void BuildBoard(UiBuilder root) {
    auto& board = Panel<Board>(root, PanelRoot::Popup);
    const UiBuilder pay = root.Button("Pay", Hue::Green).Size(300, 300);
    ClickListener::Get(pay).onClick = {&board, [board = Handle(&board)](SceneObject&) { ++board->paid; }};
}

// One template for each case, so that each starts with a fresh load.
std::string PathOf(int number) {
    return fmt::format("Assets/Asset/Menu/Prefabs/Board{}.prefab", number);
}

const RegisterTemplates templates{{PathOf(1), BuildBoard}, {PathOf(2), BuildBoard}, {PathOf(3), BuildBoard},
                                  {PathOf(4), BuildBoard}, {PathOf(5), BuildBoard}, {PathOf(6), BuildBoard}};

class ScreenFramework : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        driver->Until("UIMain");
    }

    static UIManager& Screens() { return *UIManager::Instance(); }
    static Handle<Board> Shown() { return Screens().GetViewInstance<Board>(); }

    static void Show(int path, float delay = 0) {
        Screens().ShowView<Board>([delay](Board&) { return delay; }, false, PathOf(path));
    }
    static void Hide() { Screens().HideView<Board>(); }

    // Every board in the scene, pooled ones too, and how many of them can be seen.
    static std::pair<int, int> Boards() {
        int all = 0, visible = 0;
        Scene::Root().Visit([&](SceneObject& object) {
            if (!object.Get<Board>()) return;
            ++all;
            // A pooled board stays in the scene, so finding it proves nothing: it counts as
            // visible only while its object is active and its canvas group has an alpha above
            // zero.
            visible += object.IsActive() && object.Get<Board>()->canvasGrp_script().alpha > 0;
        });
        return {all, visible};
    }
};

TEST_F(ScreenFramework, RequestsDuringOneLoadMakeOnePanelAndTheLastDecides) {
    struct Case {
        const char* requests;
        bool shown;
    };
    const Case cases[] = {
        {"show hide show", true}, {"show hide", false},           {"show show hide", false},
        {"show show", true},      {"show hide show hide", false}, {"hide show", true},
    };
    int path = 0;
    for (const auto& [requests, shown] : cases) {
        SCOPED_TRACE(requests);
        const auto [before, unused] = Boards();
        ++path;
        std::istringstream words(requests);
        // No wait comes between the requests, so "show hide show" sends all three while the first
        // load is still under way.
        for (std::string request; words >> request;) request == "show" ? Show(path) : Hide();
        Wait(1);
        // Boards of earlier cases stay in the scene. The third case starts with 2, so it expects 3
        // in all, and 0 visible because its last request is a hide.
        EXPECT_EQ(Boards(), std::make_pair(before + 1, shown ? 1 : 0));
        EXPECT_EQ(static_cast<bool>(Shown()), shown);
        if (Shown()) {
            EXPECT_EQ(Shown()->shows, 1);
        }

        // Whatever happened, the panel can be hidden and shown again.
        Hide();
        Wait(1);
        EXPECT_EQ(Boards().second, 0);
        Show(path);
        Wait(1);
        ASSERT_TRUE(Shown());
        EXPECT_EQ(Boards().second, 1);
        Hide();
        Wait(1);
    }
}

TEST_F(ScreenFramework, AHideCancelsAShowThatIsStillWaiting) {
    Show(1, 1);
    // Once the instance exists the load is over, so the hide below lands within the delay of 1 and
    // not in the load.
    ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(Shown()); }));
    Hide();
    Wait(2);
    EXPECT_EQ(Boards(), std::make_pair(1, 0));
    EXPECT_FALSE(Shown());
}

TEST_F(ScreenFramework, APanelThatIsHidingTakesNoTaps) {
    Show(1);
    Wait(1);
    // Found while the button is up, since the taps after the hide must land on the same spot.
    const std::optional<Vec2> pay = playtest::TapPointOf("Pay");
    ASSERT_TRUE(pay);
    driver->Tap(*pay);
    ASSERT_EQ(Shown()->paid, 1);
    const Handle<Board> board = Shown();

    Hide();
    driver->Tap(*pay);
    driver->DoubleTap(*pay);
    Wait(1);
    EXPECT_EQ(board->paid, 1);
}

TEST_F(ScreenFramework, HidingAllForgetsThePanels) {
    Show(1);
    Wait(1);
    Screens().HideAll();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Boards().second, 0);
    EXPECT_THAT(Screens().ShowingPanels(), IsEmpty());

    Show(1);
    Wait(1);
    ASSERT_TRUE(Shown());
    // A count of 2 with one board in the scene means the first board was used again; a new one
    // would have counted 1.
    EXPECT_EQ(Shown()->shows, 2);
    EXPECT_EQ(Boards(), std::make_pair(1, 1));
}

}  // namespace
}  // namespace game
