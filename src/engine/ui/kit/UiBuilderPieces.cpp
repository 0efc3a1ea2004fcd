// The ready-made widgets of the kit.

#include "engine/ui/kit/UiBuilder.h"
#include "engine/ui/widgets/Joystick.h"
#include "engine/ui/widgets/RawImage.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/TextField.h"

namespace engine {
namespace {

// The darker lower edge of buttons and ribbons, which their content keeps clear of.
constexpr float Lip = 14;
constexpr Color Night = Color::Hex(0x0d0b1c);

}  // namespace

// Child fills its parent, so Size first makes it a centred widget; SetNativeSize then replaces the
// 100 with the picture's own size.
UiBuilder UiBuilder::Picture(std::string name, const std::string& picture) const {
    const UiBuilder child = Child(std::move(name)).Size(100).Showing(picture);
    child.Get<Image>().SetNativeSize();
    return child;
}

UiBuilder UiBuilder::Pattern(std::string name, const std::string& picture) const {
    const UiBuilder child = Child(std::move(name));
    auto& image = child.Add<RawImage>();
    image.texture = Theme::Picture(picture);
    image.tiled = true;
    return child;
}

UiBuilder UiBuilder::Plate(std::string name, Skin skin) const {
    return Child(std::move(name)).Skinned(skin);
}

UiBuilder UiBuilder::Solid(std::string name, Color color) const {
    const UiBuilder child = Child(std::move(name));
    child.Add<Image>().solid = true;
    return child.Tint(color);
}

UiBuilder UiBuilder::Label(std::string name, Font font) const {
    const UiBuilder child = Child(std::move(name));
    child.Add<Text>().style = Theme::Style(font);
    return child;
}

UiBuilder UiBuilder::Field(std::string name, const std::string& placeholder) const {
    const UiBuilder plate = Plate(std::move(name), Skin::Paper);
    // Both lines share these margins, so that typed text appears exactly where the placeholder
    // stood. The wider lower margin keeps the letters off the lip.
    const auto line = [&](std::string part) {
        return plate.Label(std::move(part), Font::Ink).Align(TextAlign::Left).Fill(30, 6, 30, Lip);
    };
    auto& field = plate.Add<TextField>();
    field.placeholder = line("Placeholder").Says(placeholder).Alpha(0.4f);
    // Plain, because the player may type something that looks like a tag.
    const UiBuilder label = line("Text").Plain();
    field.label = label;
    // The caret is a child of the label, so its position is measured in the label's own space. It
    // stays hidden until it is activated.
    field.caret = label.Solid("Caret", colors::Ink).Left(0).Size(4, 44).Inactive();
    return plate;
}

UiBuilder UiBuilder::Dim(std::string name, float alpha) const {
    // The negative margin adds one canvas height on each side. For a panel as high as the canvas,
    // scaled about its centre, the dim is 3 canvas heights tall and still covers the screen's
    // height at a scale of 1/3.
    return Solid(std::move(name), Night.WithAlpha(alpha)).Fill(-CanvasSize.y).Blocking();
}

UiBuilder UiBuilder::Button(std::string name, Hue hue, const std::optional<Asked<TermAsk>>& term) const {
    // Inside this class Button alone names the method, so the component needs its namespace.
    const UiBuilder button = Child(std::move(name)).Size(380, 130).Showing(Theme::Button(hue)).With<engine::Button>();
    // Of 380 by 130 this leaves 340 by 104, moved up to stay clear of the lip.
    const UiBuilder content = button.Child("Content").Fill(20, 6, 20, Lip + 6).Row(14);
    // As wide as its text, the label is centred together with an icon, and the row may squeeze it
    // when it is too long.
    if (term) content.Label("Text", Font::Heading).Term(*term).FitWidth();
    return button;
}

UiBuilder UiBuilder::RoundButton(std::string name, Hue hue, const std::string& icon) const {
    const UiBuilder button = Child(std::move(name)).Size(150).Showing(Theme::RoundButton(hue)).With<engine::Button>();
    // The anchors are shares of the button, so the icon grows with it. At 150 across it gets 0.62
    // * 150 = 93 each way, 33 above the bottom and 24 below the top.
    button.Picture("Icon", icon).Fill().Get<Rect>().SetAnchors({0.19f, 0.22f}, {0.81f, 0.84f});
    return button;
}

UiBuilder UiBuilder::CloseButton(std::string name) const {
    // The centre of the picture lies 26 in from both edges. Out of the layout, it keeps to the
    // corner even when the parent is a row or column.
    return Picture(std::move(name), "ComnRes/Kit/close").TopRight(26, 26).With<engine::Button>().OutOfLayout();
}

UiBuilder UiBuilder::ButtonIcon(std::string name, const std::string& icon) const {
    // Needs the "Content" that Button creates, so it must be called on such a button.
    const UiBuilder picture = Part("Content").Picture(std::move(name), icon).Size(76);
    // The first child of a row stands leftmost. A second icon added this way would stand before
    // the first.
    picture.Object().SetSiblingIndex(0);
    return picture;
}

UiBuilder UiBuilder::Ribbon(std::string name, Hue hue, const std::optional<Asked<TermAsk>>& term) const {
    const UiBuilder ribbon = Child(std::move(name)).Size(700, 140).Showing(Theme::Ribbon(hue));
    // Leaves 532 by 86 of the full 700 by 140 for the title; the side margins keep it off the
    // ends.
    const UiBuilder text = ribbon.Label("Text", Font::Title).Fill(84, 12, 84, 28 + Lip);
    if (term) text.Term(*term);
    return ribbon;
}

UiBuilder UiBuilder::Dialog(std::string name, const std::optional<Asked<TermAsk>>& titleTerm, Hue hue) const {
    const UiBuilder dialog = Plate(std::move(name), Skin::Dialog).Size(880, 900);
    // The centre lies 20 below the plate's top edge, so 50 of the 140 stand out above it. Blocking
    // makes that part stop the pointer too, and a layout added to the dialog does not move the
    // ribbon.
    dialog.Ribbon("Title", hue, titleTerm).Size(660, 140).Top(0, 20).Blocking().OutOfLayout();
    return dialog;
}

UiBuilder UiBuilder::Counter(std::string name, const std::string& icon) const {
    const UiBuilder pill = Plate(std::move(name), Skin::Dark).Size(240, 72);
    // With its centre 30 from the left, the icon spans -15 to 75 and overhangs the pill by 9 above
    // and below. The label starts at 84 to clear it.
    pill.Picture("Icon", icon).Size(90).Left(30);
    pill.Label("Text").FontSize(46).Align(TextAlign::Left).Fill(84, 0, 18, 0);
    return pill;
}

UiBuilder UiBuilder::Bar(std::string name, Hue hue) const {
    const UiBuilder track = Picture(std::move(name), "ComnRes/Kit/bar_track").Size(400, 44);
    track.Add<Slider>().fill = track.Child("Fill").Showing(Theme::Bar(hue)).Fill(6);
    return track;
}

UiBuilder UiBuilder::Tab(std::string name, const std::optional<Asked<TermAsk>>& term) const {
    const UiBuilder tab = Picture(std::move(name), "ComnRes/Kit/tab_off").Size(220, 96).With<engine::Button>();
    // Created before the label, so that the label is drawn over it. The negative top margin lets
    // the selected look rise 10 above the tab.
    tab.Picture("Selected", "ComnRes/Kit/tab_on").Fill(0, -10, 0, 0).Group(false);
    const UiBuilder text = tab.Label("Text").Fill(18, 10, 18, 8);
    if (term) text.Term(*term);
    return tab;
}

UiBuilder UiBuilder::Scroll(std::string name, Direction direction) const {
    const UiBuilder scroll = Child(std::move(name));
    const UiBuilder viewport = scroll.Child("Viewport").Masked();
    auto& view = scroll.Add<ScrollView>();
    view.horizontal = direction == Direction::Horizontal;
    view.vertical = !view.horizontal;
    view.viewport = viewport;
    view.content = viewport.Child("Content").Pivot(0, 1);
    // Horizontal gives the anchors (0, 0) and (0, 1): full height, held at the left edge. Vertical
    // gives (0, 1) and (1, 1): full width, held at the top.
    view.content->SetAnchors({0, view.vertical}, {view.vertical, 1});
    return scroll;
}

UiBuilder UiBuilder::Stick(std::string name) const {
    const UiBuilder area = Child(std::move(name));
    const UiBuilder base = area.Picture("Base", "ComnRes/Kit/joystick_base").Bottom(0, 330);
    auto& stick = area.Add<Joystick>();
    stick.base = base;
    // As a child of the base, the knob travels along when the base is moved.
    stick.knob = base.Picture("Knob", "ComnRes/Kit/joystick_knob");
    return area;
}

}  // namespace engine
