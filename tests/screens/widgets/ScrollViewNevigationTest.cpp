/*
 * Checks a pager that moves a scroll view's content from page to page and reports the page it
 * selects. Pages are 120 apart, so page n rests with the content at -120n. Each test starts a
 * move, waits a second where the move is smooth, then compares the reported pages and the
 * content's position.
 */
#include <gmock/gmock.h>

#include "engine/ui/UiTest.h"
#include "engine/ui/widgets/ScrollView.h"
#include "screens/widgets/ScrollViewNevigation.h"

namespace game {
namespace {

// Four pages 100 wide and 20 apart.
class ScrollViewNevigationTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        const auto view = Root().Scroll("Pages", Direction::Horizontal).Size(100, 100).Centered();
        view.Part("Viewport").Pivot(0, 1).Fill();
        // As on the map page, the pager alone brings the content to rest.
        view.Get<ScrollView>().inertia = false;
        // Free ends let the content rest beyond its bounds, which the jump past the last page
        // needs.
        view.Get<ScrollView>().ends = ScrollView::Ends::Free;
        pager = view.Add<ScrollViewNevigation>();
        pager->Init(4, 100, 20, {WholeRun(), [this](int page) { selected.push_back(page); }});
        Step();
    }
    float ContentX() const { return pager->content->Object().LocalPosition().x; }

    Handle<ScrollViewNevigation> pager;
    std::vector<int> selected;
};

TEST_F(ScrollViewNevigationTest, TurnsOnePageAtATimeAndStopsAtTheEnds) {
    // Init has already selected page 0 by itself.
    EXPECT_THAT(selected, testing::ElementsAre(0));
    // Direction and the page expected after it. At either end the page stays the same but is still
    // reported, once.
    const std::pair<bool, int> moves[] = {{false, 0}, {true, 1}, {true, 2}, {true, 3}, {true, 3}, {false, 2}};
    for (const auto& [right, page] : moves) {
        selected.clear();
        pager->MoveToClosest(right);
        Wait(1);
        EXPECT_THAT(selected, testing::ElementsAre(page));
        EXPECT_EQ(pager->CurrentIndex(), page);
        EXPECT_NEAR(ContentX(), -120.0f * page, 0.01f);
    }
}

TEST_F(ScrollViewNevigationTest, JumpsToAnyPageEvenPastTheLast) {
    // Page 6 of four is not held back to the last: the content goes to -720. The jump that is not
    // smooth is checked without waiting.
    for (const auto& [page, smooth] : {std::pair{3, false}, std::pair{6, true}}) {
        selected.clear();
        pager->ScrollToPage(page, smooth);
        if (smooth) Wait(1);
        EXPECT_THAT(selected, testing::ElementsAre(page));
        EXPECT_NEAR(ContentX(), -120.0f * page, 0.01f);
    }
}

TEST_F(ScrollViewNevigationTest, BringsAnItemToTheMiddleOfTheWindow) {
    const UiBuilder content{Builder(pager->content->Object())};
    content.Size(460, 100);
    // The item's centre lies at 360 + 50 = 410 and the window's at 50, so the content has to move
    // by -360.
    const Rect& item = content.Child("Page3").TopLeft(360, 0).Pivot(0, 1).Size(100, 100).Get<Rect>();
    Step();
    pager->Nevigate(item);
    Wait(1);
    EXPECT_NEAR(item.CanvasBox().Center().x, pager->viewport->CanvasBox().Center().x, 0.5f);
    EXPECT_NEAR(ContentX(), -360, 0.5f);
}

}  // namespace
}  // namespace game
