/*
 * Checks the map pages of the main menu: which map is shown, whether it can be started, and how
 * arrows and swipes turn the pages. Expected pages are compared as whole values with what is on
 * screen. The list reuses a few cards for all its pages, so the cases also look at the cards
 * themselves, not just at the labels around them.
 */
#include "MenuTest.h"
#include "engine/assets/Localization.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "screens/menu/maps/UIMapItem.h"

namespace game {
namespace {

class MapPageTest : public MenuTest {
protected:
    // The prepared progress makes map 2 the newest open one. The restart lets the menu come up
    // with it, and each case begins on that page.
    void SetUp() override {
        MenuTest::SetUp();
        Play("prepare 2");
        Restart();
        driver->Until("UIMain");
    }
    // The cards that exist, by their index in the list.
    static std::map<int, Handle<UIMapItem>> Cards() {
        std::map<int, Handle<UIMapItem>> cards;
        for (const Handle<SceneObject>& cell : playtest::FindAll("UIMain/Cards/Viewport/Content").at(0)->Children()) {
            // Inactive cells are spares waiting for reuse and are left out. The number after the
            // underscore is the index, counted from 0, so map 3 is card 2.
            if (cell->IsActive())
                cards[std::stoi(cell->name.substr(cell->name.find('_') + 1))] = cell->Get<UIMapItem>();
        }
        return cards;
    }
    static std::string Name(int map) {
        return fmt::format("{}.{}", map, Localization::GetNamed(fmt::format("Map/{}/Name", map)));
    }
    struct Page {
        std::string name;
        bool condition, start;
        // Compares the name and both flags, so a right title with a wrong button still fails. The
        // output operator below makes such a failure readable.
        bool operator==(const Page&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Page& page) {
            return out << page.name << (page.condition ? " condition" : "") << (page.start ? " start" : "");
        }
    };
    // A hidden name reads as empty, so the card of maps to come is {"", false, false}.
    static Page Shown() {
        return {IsShown("UIMain/MapName") ? TextOf("UIMain/MapName") : "", IsShown("UIMain/Condition"),
                IsShown("UIMain/Start")};
    }
    void Turn(const char* arrow) {
        driver->Tap(fmt::format("UIMain/{}Arrow", arrow));
        // Lets the turn finish; before that the labels could belong to either page.
        Wait(1);
    }
};

// Five maps and the card of maps to come, of which only those in view exist.
TEST_F(MapPageTest, OpensOnTheNewestMapAndTurnsAsFarAsTheLastCard) {
    EXPECT_EQ(Shown(), (Page{Name(2), false, true}));
    // Each row continues from the page the last one left. The doubled turns at both ends show that
    // the list stops there and does not wrap round.
    const std::pair<const char*, Page> turns[] = {
        {"Left", {Name(1), false, true}},  {"Left", {Name(1), false, true}},  {"Right", {Name(2), false, true}},
        {"Right", {Name(3), true, false}}, {"Right", {Name(4), true, false}}, {"Right", {Name(5), true, false}},
        {"Right", {"", false, false}},     {"Right", {"", false, false}},     {"Left", {Name(5), true, false}},
    };
    for (const auto& [arrow, page] : turns) {
        Turn(arrow);
        EXPECT_EQ(Shown(), page) << arrow;
        EXPECT_LE(Cards().size(), 3u);
    }
    // The turns end on map 5, whose condition names the map before it, 4.
    EXPECT_EQ(TextOf("UIMain/Condition"), Localization::FormatNamed("Menu/unlock_condition", 4));

    Turn("Right");
    const UIMapItem& end = *Cards().at(5);
    EXPECT_TRUE(end.uiLock->IsActive());
    EXPECT_EQ(end.uiLockText->GetText(), Localization::GetNamed("Menu/coming_soon"));
    EXPECT_EQ(end.uiMapThumb->color, colors::Black.WithAlpha(0.6f));

    // Cards that come back into view are filled again for their own map.
    for (int page = 5; page > 0; --page) Turn("Left");
    for (int card = 0; card < 3; ++card) {
        // The walk back ended on the first page, so the first round needs no turn.
        if (card > 0) Turn("Right");
        const bool locked = card == 2;
        EXPECT_EQ(Cards().at(card)->uiLock->IsActive(), locked) << card;
        // Maps 1 and 2 are open and keep their colours, and map 3 is locked and dimmed to half. A
        // reused card that kept its former tint would fail here.
        const Color tint = locked ? Color{0.5f, 0.5f, 0.5f, 1} : colors::White;
        EXPECT_EQ(Cards().at(card)->uiMapThumb->color, tint) << card;
    }
}

// A swipe turns the page when its last movement was quick; one that has come to rest goes back.
TEST_F(MapPageTest, ASwipeTurnsByItsLastMovement) {
    // The rounds build on each other: map 2 to 3, back to 2, and then a drag that stays on 2. The
    // quick ones cover 500 units in 0.3 seconds, the slow one 200 in 4, about 50 a second.
    const struct {
        Vec2 from, to;
        float seconds;
        int map;
    } swipes[] = {
        {{800, 1150}, {300, 1150}, 0.3f, 3},
        {{300, 1150}, {800, 1150}, 0.3f, 2},
        {{800, 1150}, {600, 1150}, 4, 2},
    };
    for (const auto& [from, to, seconds, map] : swipes) {
        driver->Drag(from, to, seconds);
        Wait(1);
        EXPECT_EQ(Shown().name, Name(map));
    }
}

}  // namespace
}  // namespace game
