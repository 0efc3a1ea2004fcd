/*
 * Builds the map page: a sideways list of cards between two arrows, with the map's name and the
 * start button below. BuildMapPage adds UIMap and gives it the parts. The card is made once as a
 * pattern, which both the page and the pager receive.
 */
#include "engine/ui/widgets/ScrollView.h"
#include "screens/menu/maps/UIMap.h"
#include "screens/menu/maps/UIMapItem.h"
#include "screens/menu/templates/MenuKit.h"
#include "screens/widgets/BtnAnim.h"
#include "screens/widgets/CircularScrollRect.h"
#include "screens/widgets/ScrollViewNevigation.h"

namespace game {
namespace {

constexpr Vec2 CardSize{780, 860};
// From the top of the page. Glow, list and arrows share it, so they move together; the cards span
// 160 to 1020.
constexpr float CardMiddle = 590;

const TermAsk Start{"Menu/start", 0, "the map page's start button shows"};

void BuildCard(UiBuilder root) {
    auto& card = root.Size(CardSize.x, CardSize.y).TopLeft(0, 0).Add<UIMapItem>();
    card.uiMapThumb = root.Picture("Picture").Fill();
    // Padlock and text hang under one object, so that the lock shows or hides as a whole.
    const auto lock = root.Child("Lock");
    card.uiLock = lock;
    lock.Picture("Padlock", "Menu/Sprites/UIMap/lock").Centered(0, 70);
    card.uiLockText = lock.Label("Text", Font::Title).Size(680, 100).Centered(0, -120);
}

// The side is -1 for left and 1 for right, and mirrors both the place and the picture. The picture
// alone is flipped, so the scale of the button itself stays positive for BtnAnim.
UiBuilder Arrow(UiBuilder page, const char* name, float side) {
    const auto arrow = page.Child(name).Size(150, 260).Top(side * 465, CardMiddle).With<BtnAnim>();
    arrow.Picture("Picture", "Menu/Sprites/UIMap/arrow").Scaled(side, 1);
    return arrow;
}

}  // namespace

void BuildMapPage(UiBuilder page) {
    auto& maps = page.Add<UIMap>();
    page.Plate("Glow", Skin::Glow).Tint(colors::Coin.WithAlpha(0.3f)).Size(1080, 1300).Top(0, CardMiddle);

    const auto list = page.Scroll("Cards", Direction::Horizontal).Size(CanvasSize.x, CardSize.y).Top(0, CardMiddle);
    // The pager counts from the viewport's left edge, and it alone brings the cards to rest.
    list.Part("Viewport").Pivot(0, 1).Fill();
    list.Get<ScrollView>().inertia = false;
    list.Get<ScrollView>().ends = ScrollView::Ends::Free;
    // Stands inactive under the page, not in the list, so the pattern is not taken for one of the
    // cards.
    const auto card = page.Child("Card", BuildCard).Inactive();
    maps.uiMapItem = card;
    maps.circularScrollRect = list.Add<CircularScrollRect>();
    maps.circularScrollRect->m_ItemObj = card;
    maps.viewNevigation = list.Add<ScrollViewNevigation>();

    maps.leftArrow = Arrow(page, "LeftArrow", -1);
    maps.rightArrow = Arrow(page, "RightArrow", 1);
    maps.uiTownName = MenuKit::GoldLabel(page, "MapName", Font::Title).FontSize(84).Size(980, 120).Top(0, 1115);
    // Covers the same place as the start button, at 1300 against 1320, so the two are to be shown
    // one at a time.
    maps.uiUnLockLimit = page.Label("Condition", Font::Heading).Size(900, 90).Top(0, 1300);
    maps.startGameBtn = MenuKit::StartButton(page, Start).Top(0, 1320);
}

}  // namespace game
