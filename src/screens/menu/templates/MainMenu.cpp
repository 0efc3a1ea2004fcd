/*
 * Builds the main menu: a moving backdrop, three pages side by side, a header with the player's
 * level and gems, and a bar of tabs. BuildMainMenu adds UIMain and passes it through the other
 * build functions, which store their parts in its fields. Pages and tabs go into two lists that
 * must run in the same order. The pages are made before the bars, so that the bars lie on top
 * where they overlap.
 */
#include "core/ui/UIManager.h"
#include "engine/assets/Template.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/widgets/Slider.h"
#include "screens/menu/MainMenuItem.h"
#include "screens/menu/UIMain.h"
#include "screens/menu/maps/UIMap.h"
#include "screens/menu/store/UIStore.h"
#include "screens/menu/talents/UITalent.h"
#include "screens/menu/templates/MenuKit.h"
#include "screens/widgets/BackGroundMove.h"
#include "screens/widgets/BtnAnim.h"

namespace game {
namespace {

constexpr float HeaderHeight = 200;
constexpr float TabBarHeight = 200;

// Each tab of the menu's bar: its object and its kind, which names its picture and its term.
struct TabOf {
    const char* name;
    const char* kind;
};
// In the order in which BuildPages adds the pages, so that a tab and its page share an index.
constexpr std::array<TabOf, 3> Tabs{{{"StoreTab", "store"}, {"MapTab", "map"}, {"TalentTab", "talent"}}};

std::vector<Ask::Fill> TabKinds() {
    std::vector<Ask::Fill> kinds;
    for (const TabOf& tab : Tabs) kinds.push_back({tab.kind});
    return kinds;
}

const TermAsk TabName{"Menu/tab_{0}", 0, "the menu's tab shows below its picture", {"the menu's tabs", TabKinds}};

// The three pages form a row three strips wide. Centred, it would start one page width to the left
// of the strip; padding of two widths moves the centre by half of that, one width, so the row
// starts at 0. A change in the number of pages needs a new padding.
void BuildPages(UIMain& menu, UiBuilder root) {
    // The bars' outlines overlap the pages a little.
    const auto strip = root.Child("Pages").Fill(0, HeaderHeight - 6, 0, TabBarHeight - 6);
    const Vec2 pageSize = strip.Get<Rect>().Size();
    // A grid centres its row; this padding puts the first page, not the second, over the strip itself.
    strip.Grid(3, pageSize).Get<GridLayout>().padding.left = 2 * pageSize.x;
    menu.menuRoot = strip;
    // The page is sized before it is built, and built before it is returned, so its component
    // exists when the menu's field takes it. The order of the calls below sets the indexes in
    // menus.
    const auto page = [&](const char* name, void (*build)(UiBuilder)) {
        const auto made = strip.Child(name).Size(pageSize.x, pageSize.y);
        build(made);
        menu.menus.push_back(made);
        return made;
    };
    menu.uiStore = page("Store", BuildStorePage);
    menu.uiMap = page("Maps", BuildMapPage);
    menu.uiTalent = page("Talents", BuildTalentPage);
}

// The bar is 220 high with its middle 90 below the top, so it runs from -20 to 200: the surplus
// hangs off the screen and the lower edge meets HeaderHeight.
void BuildHeader(UIMain& menu, UiBuilder root) {
    const auto bar = root.Picture("Header", "Menu/Sprites/UIMain/bar").Blocking();
    bar.Size(CanvasSize.x, HeaderHeight + 20).Top(0, HeaderHeight / 2 - 10);
    menu.uiAvatar = bar.Picture("Avatar").Size(152).Left(104, -4);
    menu.uiNickName = bar.Label("Nickname", Font::Heading).Plain().Align(TextAlign::Left).Size(420, 66).Left(414, 34);
    const auto progress = bar.Bar("Experience", Hue::Blue).Size(400, 54).Left(400, -38);
    menu.uiSlider = progress;
    menu.uiLevel = progress.Label("Level", Font::Small).FontSize(34);

    const auto gems = bar.Plate("Gems", Skin::Inset).Size(320, 88).Right(200, -4);
    menu.uiGemIcon = gems.Picture("Icon", icons::Gem).Size(108).Left(14);
    // Keeps the number between its neighbours: the icon reaches 14 + 54 = 68 from the left and the
    // button 24 + 50 = 74 from the right.
    menu.uiGemCount = gems.Label("GemCount", Font::Heading).Fill(74, 0, 76, 0);
    menu.uiAddGem = gems.RoundButton("AddGem", Hue::Green, icons::Plus).Size(100).Right(24, -2).With<BtnAnim>();

    // A child of the root, not of the bar, as it hangs below the header: 224 to 348 from the top.
    const auto settings = root.RoundButton("Settings", Hue::Slate, icons::Gear).Size(124).With<BtnAnim>();
    menu.uiSetting = settings.TopRight(82, HeaderHeight + 86);
}

void BuildTabs(UIMain& menu, UiBuilder root) {
    const auto bar = root.Picture("TabBar", "Menu/Sprites/UIMain/bar").Blocking();
    bar.Size(CanvasSize.x, TabBarHeight + 20).Bottom(0, TabBarHeight / 2 - 10).Grid(3, {360, TabBarHeight});
    menu.tabGrid = bar;
    const auto tab = [&](const char* name, const std::string& kind) {
        const auto made = bar.Child(name).Size(360, TabBarHeight);
        auto& item = made.Add<MainMenuItem>();
        item.uiBg =
            made.Picture("Lit", "Menu/Sprites/UIMain/tab_lit").Size(300, 204).Pivot(0.5f, 0).Bottom(0, -4).Group(false);
        // With the pivot on its lower edge, the icon keeps its foot at 52 whatever its scale; it
        // starts at 0.7.
        item.uiImg =
            made.Picture("Icon", "Menu/Sprites/UIMain/tab_" + kind).Size(176).Pivot(0.5f, 0).Bottom(0, 52).Scaled(0.7f);
        item.uiText = made.Label("Text").Term(TabName(kind)).Size(300, 56).Bottom(0, 34);
        menu.tabs.push_back(made);
    };
    for (const TabOf& each : Tabs) tab(each.name, each.kind);
}

void BuildMainMenu(UiBuilder root) {
    auto& menu = Panel<UIMain>(root, PanelRoot::Normal);
    auto& scrolling = MenuKit::Backdrop(root).Add<BackGroundMove>();
    scrolling.speed = 0.08f;
    menu._backGroundMove = scrolling;
    BuildPages(menu, root);
    BuildHeader(menu, root);
    BuildTabs(menu, root);
    // Has no size, as it serves just to mark a position.
    menu.uiRewardAnchor = root.Child("RewardAnchor").Size(0);
    // Nothing shrinks as the menu fades, so that the match does not show round its edges.
    menu.scaleRoot = root.Child("Still");
}

const RegisterTemplates templates{{UIManager::PathOf(typeid(UIMain)), BuildMainMenu}};

}  // namespace
}  // namespace game
