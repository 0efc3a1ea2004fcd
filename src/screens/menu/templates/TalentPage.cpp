/*
 * Builds the talent page, the row that it copies and the bubble of a talent. BuildTalentPage is
 * called by the main menu, while the bubble is registered as a template of its own. BuildRow makes
 * the left and right side with the same helpers, which write straight into the fields of
 * TalentItem.
 */
#include "core/ui/UIManager.h"
#include "engine/assets/Template.h"
#include "engine/ui/widgets/ScrollView.h"
#include "screens/menu/talents/TalentItem.h"
#include "screens/menu/talents/UITalent.h"
#include "screens/menu/talents/UITalentBubble.h"
#include "screens/menu/templates/MenuKit.h"
#include "screens/widgets/BreatheSizeView.h"
#include "screens/widgets/BtnAnim.h"

namespace game {
namespace {

// UITalent multiplies a row's height by its index to scroll, so the rows must keep one height.
constexpr float RowHeight = 260;
constexpr float HalfRow = RowHeight / 2;
constexpr float NormalX = -110, HighX = 270;
constexpr Color Shade = Color::Hex(0x171430, 0.72f);

const TermAsk Level{"Talent/level", 0, "a row of talents shows above the level that unlocks it"};

std::string Art(const std::string& name) {
    return "Menu/Sprites/UITalent/" + name;
}

// The line consists of two halves, so that the parts above and below the talent can look
// different. Each is 130 high with its middle 65 from the row's, so they meet in the centre and
// end at the row's edges, where the neighbours' lines go on.
void BuildTrack(Handle<SceneObject>& top, Handle<SceneObject>& bottom, UiBuilder row, const std::string& kind,
                float x) {
    const auto half = [&](const char* name, float y) {
        const auto line = row.Picture(name, Art("track_" + kind)).Size(36, HalfRow).Centered(x, y);
        // Lets the picture stretch to 36 by 130 whatever its own shape.
        line.Get<Image>().keepAspect = false;
        return line;
    };
    top = half("LineTop", HalfRow / 2);
    bottom = half("LineBottom", -HalfRow / 2);
}

// References to the fields of one TalentItem, so that BuildTalent can fill either side. They serve
// for that call alone and must not be kept.
struct TalentParts {
    Handle<Image>& bg;
    Handle<Image>& device;
    Handle<Image>& tag;
    Handle<SceneObject>& reminder;
};

void BuildTalent(TalentParts parts, UiBuilder row, const std::string& kind, float x) {
    const auto frame = row.Picture("Talent", Art("frame_" + kind)).Centered(x, 0);
    parts.bg = frame;
    parts.device = frame.Picture("Tower").Size(128).Centered(0, 6);
    parts.tag = frame.Picture("Tag").Size(80).Centered(76, -62);
    parts.reminder = frame.Picture("Reminder", Art("reminder")).Centered(80, 78).With<BreatheSizeView>();
}

// The order makes the layers: the shades cover the tracks, while the mark, the talents and the
// level stay bright above them. Each shade leaves out 130 on one side and so covers one half of
// the row.
void BuildRow(UiBuilder row) {
    auto& item = row.Size(CanvasSize.x, RowHeight).Add<TalentItem>();
    BuildTrack(item.uiLineTopLeft, item.uiLineBottomLeft, row, "normal", NormalX);
    BuildTrack(item.uiLineTopRight, item.uiLineBottomRight, row, "high", HighX);
    item.uiBgTop = row.Solid("ShadeTop", Shade).Fill(0, 0, 0, HalfRow);
    item.uiBgBottom = row.Solid("ShadeBottom", Shade).Fill(0, HalfRow, 0, 0);
    item.uiLineMiddle = row.Picture("Mark", Art("progress_mark"));
    BuildTalent({item.uiBgImageLeft, item.uiDeviceImageLeft, item.uiTagImageLeft, item.uiReminderLeft}, row, "normal",
                NormalX);
    BuildTalent({item.uiBgImageRight, item.uiDeviceImageRight, item.uiTagImageRight, item.uiReminderRight}, row, "high",
                HighX);

    const auto badge = row.Picture("Level", Art("level")).Size(132, 140).Left(130);
    item.uiLevelNumBg = badge;
    badge.Label("Caption", Font::Small).FontSize(26).Term(Level).Size(90, 34).Centered(0, 28);
    item.uiLevelNum = badge.Label("Number", Font::Heading).Size(90, 60).Centered(0, -12);
}

void BuildBubble(UiBuilder root) {
    auto& bubble = Panel<UITalentBubble>(root, PanelRoot::Popup);
    bubble.uiBg = root.Dim("Close", 0.25f);
    // A point without size that SetData puts at the talent's icon. As it is also the scaleRoot,
    // the bubble grows out of that point.
    const auto tip = root.Child("Tip").Size(0);
    bubble.uiParent = bubble.scaleRoot = tip;
    bubble.uiBobbleBgArr = {Theme::Picture(Art("bubble_left")), Theme::Picture(Art("bubble_right"))};
    // The picture and x are placeholders that SetData replaces by side; the height of 310 stays.
    // Blocking keeps a tap on the bubble from reaching the dim behind, which would close it.
    const auto body = tip.Picture("Bubble", Art("bubble_left")).Centered(0, 310).Blocking();
    bubble.uiBobbleBg = body;
    bubble.uiTitle = body.Label("Title", Font::Heading).Size(560, 76).Top(0, 50);
    // Without the button, the description moves to the middle.
    const auto content = body.Child("Content").Fill(24, 98, 24, 62).Column(6, {}, {0.5f, 0.5f});
    bubble.uiDesc = content.Label("Effect", Font::Ink).Wrap().Size(560, 136);
    const auto unlock = content.Button("Unlock", Hue::Green).Size(340, 120).With<BtnAnim>();
    bubble.uiBtn = unlock;
    bubble.uiPrice = unlock.Part("Content").Label("Price", Font::Heading).FitWidth();
    unlock.ButtonIcon("Gem", icons::Gem);
}

const RegisterTemplates templates{{UIManager::PathOf(typeid(UITalentBubble)), BuildBubble}};

}  // namespace

void BuildTalentPage(UiBuilder page) {
    auto& talents = page.Add<UITalent>();
    page.Solid("Light", Color::Hex(0x4f7fe0, 0.45f));
    const auto list = page.Scroll("Tree", Direction::Vertical);
    talents.uiScrollRect = list;
    // Standing on the viewport's floor, the list starts at its bottom end.
    const auto rows = list.Part("Viewport/Content").Pivot(0.5f, 0).Bottom(0, 0).Size(CanvasSize.x, 0);
    // Starts with no height and grows with its rows; as the pivot is at the bottom, it grows
    // upwards.
    talents.contentPanel = rows.Column().FitHeight();
    list.Get<ScrollView>().ends = ScrollView::Ends::Clamped;
    // Kept under the page and not under the rows, because UITalent::Init destroys whatever lies in
    // contentPanel before it copies this pattern.
    talents.itemPref = page.Child("Row", BuildRow).Inactive();
}

}  // namespace game
