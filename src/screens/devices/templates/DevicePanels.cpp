// The templates of the build panel, the upgrade panel and their rows.

#include "engine/assets/Template.h"
#include "engine/ui/kit/UiBuilder.h"
#include "engine/ui/layout/LayoutElement.h"
#include "screens/devices/CreateTab.h"
#include "screens/devices/QuvScrollView.h"
#include "screens/devices/UIDeviceCreate.h"
#include "screens/devices/UIDeviceUpgrade.h"
#include "screens/devices/rows/GrayBtn.h"
#include "screens/devices/rows/UpgradeDevicesItem.h"
#include "screens/devices/rows/UpgradeDevicesItemBtn.h"

namespace game {

namespace {

constexpr float SheetWidth = 1010;
constexpr float RowWidth = 910;
constexpr float RowHeight = 236;
constexpr float RowGap = 12;
constexpr float TextWidth = 430;
constexpr Color Highlight = Color::Hex(0xc6494e);
constexpr Color SoftInk = Color::Hex(0x4a4570);

const TermAsk Build{"Device/Common/build", 0, "the build panel shows on its ribbon"};
const TermAsk Affordable{"Device/Tab/affordable", 0, "the build panel's tab of what the user can pay for shows"};
const TermAsk Attack{"Device/Tab/attack", 0, "the build panel's tab of guns shows"};
const TermAsk Income{"Device/Tab/income", 0, "the build panel's tab of what earns shows"};
const TermAsk Defence{"Device/Tab/defence", 0, "the build panel's tab of what holds the boss back shows"};

// The term is held by reference, which the constants above outlive.
struct TabPlan {
    const TermAsk& term;
    std::vector<TowerType> offers;
};

// UpgradeDevicesItemBtn::AddBtn finds both children by name, so the names must stay. Icon, gap and
// text fill the width: 52 + 8 + 150 = 210.
void BuildPrice(UiBuilder root) {
    root.Size(210, 52).Row(8);
    root.Picture("Icon").Size(52);
    root.Label("Text").FontSize(42).Size(150, 52).FitWidth();
}

// The button stacks its children in a column. Out of that layout, the count keeps its own place
// however many prices are added.
void BuildCount(UiBuilder root) {
    root.Size(240, 38).Bottom(0, -22).OutOfLayout();
    root.Label("Text", Font::Ink).FontSize(30).Tint(SoftInk);
}

void BuildRow(UiBuilder root) {
    auto& row = root.Size(RowWidth, RowHeight).Skinned(Skin::Paper).Add<UpgradeDevicesItem>();
    row.uiDeviceIcon = root.Plate("Well", Skin::Card).Size(180).Left(114, 5).Picture("Icon").Size(160).Centered(0, 5);
    row.removeSprite = Theme::Picture("Towers/Effects/remove");

    // The third inset is 910 - 222 - 430 = 258, which leaves the texts just TextWidth and keeps
    // them clear of the button, 226 wide.
    const auto texts = root.Child("Texts").Fill(222, 14, RowWidth - 222 - TextWidth, 24).Column(0, {}, {0, 0.5f});
    const auto line = [&](const char* name, float fontSize, float height) {
        return texts.Label(name, Font::Ink).FontSize(fontSize).Align(TextAlign::Left).Size(TextWidth, height);
    };
    row.uiDeviceName = line("Name", 46, 56);
    // The description starts with no height and takes what the other lines leave: the column has
    // 236 - 14 - 24 = 198, less 56 and 38 is 104.
    row.uiDeviceDesc = line("Description", 35, 0).Tint(SoftInk).Wrap().Flexible();
    row.uiDeviceCondition = line("Condition", 31, 38).Tint(Highlight);

    const auto button = root.Child("Buy").Size(226, 138).Right(134, 18).Showing(Theme::Button(Hue::Green));
    row.uiBtn = button.Column(0, {0, 6, 0, 18}, {0.5f, 0.5f}).With<Button>().With<GrayBtn>();
    auto& face = button.Add<UpgradeDevicesItemBtn>();
    face.deviceBtnPref = BuildPrice;
    face.deviceCountPref = BuildCount;
    // In the order of DeviceItemType, since AddBtn indexes by its value: coin 0, electricity 1,
    // video 2.
    face.btnIconArr = {Theme::Picture(icons::Coin), Theme::Picture(icons::Electric), Theme::Picture(icons::Video)};
    // SetBlueBtn takes entry 1, so blue has to stay second.
    face.btnBgArr = {Theme::Button(Hue::Green), Theme::Button(Hue::Blue)};
}

// A dialog that is as high as what is put in it.
UiBuilder AddSheet(UiBuilder root, UIDeviceBase& panel, const std::optional<Asked<TermAsk>>& titleTerm, float spacing) {
    panel.uiBg = root.Dim("Bg", 0.45f);
    const auto sheet = root.Dialog("Sheet", titleTerm).Size(SheetWidth, 0).Column(spacing, {0, 100, 0, 68}).FitHeight();
    panel.uiClose = sheet.CloseButton();
    panel.scaleRoot = sheet;
    return sheet;
}

void BuildCreatePanel(UiBuilder root) {
    using enum TowerType;
    // Tabs and lists are made in this order. The first names no towers here, as what the user can
    // pay for is no fixed list.
    const TabPlan tabs[] = {
        {Affordable, {}},
        {Attack, {GunTower, RocketGunTower, DronesTower}},
        {Income, {GeneratorTower, Mining1Tower, Mining2Tower, Mining3Tower, ATMTower}},
        {Defence, {RepairStationTower, RefrigeratorTower, TrapTower, ThornTower}},
    };

    auto& panel = Panel<UIDeviceCreate>(root, PanelRoot::Popup);
    panel.devicesItemPref = BuildRow;
    // It hangs from its top, so that the tabs stay under the finger when the list changes its height.
    const auto sheet = AddSheet(root, panel, Build, 4).Pivot(0.5f, 1).Top(0, 440);
    const auto headers = sheet.Child("Tabs").Size(RowWidth, 100).Row(8);
    for (const auto& [term, offers] : tabs) {
        // Taken before this tab is added, so the pages count from 0: Tab0 goes with List0, and the
        // last pair is Tab3 and List3.
        const std::size_t page = panel.tabList.size();
        const auto header = headers.Tab(fmt::format("Tab{}", page), term);
        const auto list = sheet.Scroll(fmt::format("List{}", page), Direction::Vertical).Size(RowWidth, RowHeight);
        // The column lies on the scrolled content, which grows with its rows, while the list
        // itself starts one row high.
        list.With<LayoutElement>().With<QuvScrollView>().Part("Viewport/Content").Column(RowGap).FitHeight();

        auto& tab = header.Add<CreateTab>();
        tab.selectStyle = header.Part("Selected");
        tab.towerTypes = offers;
        tab.uiScrollView = list;
        panel.tabList.emplace_back(tab);
    }
}

void BuildUpgradePanel(UiBuilder root) {
    auto& panel = Panel<UIDeviceUpgrade>(root, PanelRoot::Popup);
    panel.uiDevicesItem = BuildRow;
    // The sheet is made without a fixed term, and the panel gets hold of the title's text instead.
    panel.uiTitle = AddSheet(root, panel, std::nullopt, RowGap).Part("Title/Text");
}

// The constructor of this constant runs at static initialisation and ties each panel's path to the
// function that builds it.
const RegisterTemplates templates{{UIDeviceCreate::Path, BuildCreatePanel}, {UIDeviceUpgrade::Path, BuildUpgradePanel}};

}  // namespace

}  // namespace game
