/*
 * Drives a circular list inside a scroll view and checks which cells are live, where they lie and
 * when they are filled. SetUp builds the view, gives the list an inactive cell object and a
 * callback that notes the fills. The tests lay out a count, move the content by hand, and read the
 * result from the content's children, whose names carry the index they show.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/ui/UiTest.h"
#include "engine/ui/widgets/ScrollView.h"
#include "screens/widgets/CircularScrollRect.h"

namespace game {
namespace {

// A row of cells 100 wide, 20 apart, in a window 300 wide.
class CircularScrollRectTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        const auto view = Root().Scroll("List", Direction::Horizontal).Size(300, 100).Centered();
        view.Part("Viewport").Pivot(0, 1).Fill();
        // Without inertia the content stays where ScrollTo puts it, so the expected indices follow
        // from the position alone.
        view.Get<ScrollView>().inertia = false;
        const auto cell = Root().Child("Cell", [](UiBuilder) {}).Size(100, 100).Inactive();
        list = view.Add<CircularScrollRect>();
        list->m_ItemObj = cell;
        list->m_Spacing = 20;
        // The item and the spacing are set before Init. The callback's own cell parameter hides
        // the local of the same name.
        list->Init({WholeRun(), [this](SceneObject& cell, int index) { fills.emplace_back(cell.name, index); }});
        Step();
    }
    Rect& Content() const { return *list->Object().Get<ScrollView>()->content; }
    // The live cells, by the index they show.
    std::map<int, Handle<SceneObject>> Live() const {
        // A map sorts by index, so the order of the children does not matter. Inactive children
        // are cells out of use and are skipped. The index is read from behind the underscore, so
        // "Cell_12" gives 12; a name without a number there would make stoi throw.
        std::map<int, Handle<SceneObject>> live;
        for (const Handle<SceneObject>& cell : Content().Object().Children()) {
            if (cell->IsActive()) live[std::stoi(cell->name.substr(cell->name.find('_') + 1))] = cell;
        }
        return live;
    }
    std::vector<int> Indices() const {
        std::vector<int> indices;
        for (const auto& [index, cell] : Live()) indices.push_back(index);
        return indices;
    }
    void ScrollTo(float x) {
        Content().SetAnchoredPosition({x, Content().AnchoredPosition().y});
        Step(2);
    }

    Handle<CircularScrollRect> list;
    // Cell name and index of each fill, in the order of the calls.
    std::vector<std::pair<std::string, int>> fills;
};

TEST_F(CircularScrollRectTest, PlacesCellsHalfAGapInAndMakesOnlyThoseInView) {
    // A cell and its gap take 120, so cell n starts at 10 + 120n. Cell 2 at 250 still reaches into
    // the window of 300, cell 3 at 370 does not.
    list->ShowAndUpdateList(10);
    EXPECT_THAT(Indices(), testing::ElementsAre(0, 1, 2));
    EXPECT_EQ(Rect::Of(*Live().at(0)).AnchoredPosition(), Vec2(10, 0));
    EXPECT_EQ(Rect::Of(*Live().at(1)).AnchoredPosition(), Vec2(130, 0));
    EXPECT_EQ(Content().Size().x, 1200);
    EXPECT_THAT(fills, testing::ElementsAre(std::pair{"Cell_0", 0}, std::pair{"Cell_1", 1}, std::pair{"Cell_2", 2}));

    // Scrolled along, the cells that leave are used again; one that comes back is filled again.
    fills.clear();
    // The window now covers 600 to 900: cell 4 ends at 590, cell 5 starts at 610 and cell 7 at
    // 850.
    ScrollTo(-600);
    EXPECT_THAT(Indices(), testing::ElementsAre(5, 6, 7));
    ScrollTo(0);
    EXPECT_THAT(Indices(), testing::ElementsAre(0, 1, 2));
    EXPECT_EQ(std::ranges::count(fills, 0, &std::pair<std::string, int>::second), 1);

    // However long the list, a walk along it makes no more cells than a few windows' worth.
    list->ShowAndUpdateList(30);
    // The last stop is -3240, where the window ends at 3540 and cell 29, starting at 3490, is in
    // view.
    for (float x = 0; x > -3300; x -= 60) ScrollTo(x);
    EXPECT_THAT(Indices(), testing::ElementsAre(27, 28, 29));
    // Inactive children count here too, so this bounds the cells made and not just those on show.
    EXPECT_LE(Content().Object().Children().size(), 6u);
}

TEST_F(CircularScrollRectTest, ANewLayoutKeepsTheCellsOfPositionsItShares) {
    list->ShowAndUpdateList(10);
    ScrollTo(-120);
    list->ShowAndUpdateList(10);
    EXPECT_EQ(Content().AnchoredPosition().x, -120) << "the same count keeps the place";
    const auto before = Live();
    EXPECT_THAT(Indices(), testing::ElementsAre(1, 2, 3));

    list->ShowAndUpdateList(4);
    EXPECT_EQ(Content().AnchoredPosition().x, 0) << "another count starts again";
    EXPECT_THAT(Indices(), testing::ElementsAre(0, 1, 2));
    // Handles are compared, so the very same objects must still show 1 and 2, which both the old
    // and the new window contain.
    EXPECT_EQ(Live().at(1), before.at(1));
    EXPECT_EQ(Live().at(2), before.at(2));
    EXPECT_EQ(Content().Size().x, 480);

    list->ShowAndUpdateList(0);
    EXPECT_THAT(Indices(), testing::IsEmpty());
    // An empty list leaves the content as wide as the window.
    EXPECT_EQ(Content().Size().x, 300);
}

TEST_F(CircularScrollRectTest, UpdateCellCountsFromOne) {
    list->ShowAndUpdateList(10);
    fills.clear();
    // With ten cells the valid numbers are 1 to 10, and 1 means index 0. The calls with 0 and 11
    // must fill nothing.
    list->UpdateCell(1);
    list->UpdateCell(0);
    list->UpdateCell(11);
    EXPECT_THAT(fills, testing::ElementsAre(std::pair{"Cell_0", 0}));
}

TEST_F(CircularScrollRectTest, AClearedListDestroysItsCellsAndItsNextLayoutBuildsAfresh) {
    list->ShowAndUpdateList(10);
    ScrollTo(-120);
    const auto before = Live();
    list->ClearScrollRectAllItem();
    Step(2);
    EXPECT_EQ(Content().AnchoredPosition().x, 0);
    EXPECT_THAT(Content().Object().Children(), testing::IsEmpty()) << "nothing comes back with the scroll";

    fills.clear();
    list->ShowAndUpdateList(10);
    EXPECT_THAT(Indices(), testing::ElementsAre(0, 1, 2));
    EXPECT_THAT(fills, testing::ElementsAre(std::pair{"Cell_0", 0}, std::pair{"Cell_1", 1}, std::pair{"Cell_2", 2}));
    // A handle to a destroyed object tests false, so cells merely hidden or reused would fail
    // here.
    for (const auto& [index, cell] : before) EXPECT_FALSE(cell) << index;
}

}  // namespace
}  // namespace game
