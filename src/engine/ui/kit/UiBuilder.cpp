/*
 * Builds widgets by chained calls. Most change components of one object and hand back a builder
 * for it, while Child and Part go on to another object. Changes are made at once, so the order of
 * calls can matter. Calls that use GetOrAdd work on a bare object; those that use Get, such as
 * Says or Filled, need the Text or Image to be there already.
 */
#include "engine/ui/kit/UiBuilder.h"

#include "engine/ui/Mask.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/SizeFitter.h"

namespace engine {

UiBuilder::UiBuilder(Builder builder) : Builder(builder) {
    // Also runs for what Child and Part return, so an object without a rectangle gets one that
    // fills its parent until told otherwise.
    if (!Object().Get<Rect>()) Rect::Of(Object()).Stretch();
}

UiBuilder UiBuilder::Part(std::string_view path) const {
    // The path must lead to an object, as the result is dereferenced.
    return Builder(*Object().Find(path));
}

UiBuilder UiBuilder::Child(std::string name) const {
    return Builder::Child(std::move(name));
}

UiBuilder UiBuilder::Child(std::string name, const BuildFunction& build) const {
    return Builder::Child(std::move(name), build);
}

UiBuilder UiBuilder::Anchored(Vec2 anchor, Vec2 position) const {
    Rect& rect = Get<Rect>();
    // SetAnchors keeps the size difference, not the size. A stretched rectangle 960 wide in a
    // parent of 1000 has a difference of -40, which would become its width once the anchors meet.
    const Vec2 size = rect.Size();
    rect.SetAnchors(anchor, anchor);
    rect.SetSize(size);
    rect.SetAnchoredPosition(position);
    return *this;
}

UiBuilder UiBuilder::Pivot(float x, float y) const {
    // The anchored position stays, so the rectangle shifts: at 100 wide with its anchors together,
    // a pivot moved from 0.5 to 0 carries it 50 to the right.
    Get<Rect>().SetPivot({x, y});
    return *this;
}

UiBuilder UiBuilder::Size(float width, float height) const {
    Rect& rect = Get<Rect>();
    // With anchors apart the size would still follow the parent: fully stretched, a width of 200
    // set in a parent of 1000 turns into 400 when that grows to 1200.
    if (rect.AnchorMin() != rect.AnchorMax()) Centered();
    rect.SetSize({width, height});
    return *this;
}

UiBuilder UiBuilder::Fill(float left, float top, float right, float bottom) const {
    Get<Rect>().Stretch(left, top, right, bottom);
    return *this;
}

UiBuilder UiBuilder::Lined(Direction direction, float spacing, Padding padding, Vec2 alignment) const {
    auto& group = Object().GetOrAdd<LayoutGroup>();
    group.direction = direction;
    group.spacing = spacing;
    group.padding = padding;
    group.alignment = alignment;
    return *this;
}

UiBuilder UiBuilder::Row(float spacing, Padding padding, Vec2 alignment) const {
    return Lined(Direction::Horizontal, spacing, padding, alignment);
}

UiBuilder UiBuilder::Column(float spacing, Padding padding, Vec2 alignment) const {
    return Lined(Direction::Vertical, spacing, padding, alignment);
}

UiBuilder UiBuilder::Grid(int columns, Vec2 cellSize, Vec2 spacing) const {
    auto& grid = Add<GridLayout>();
    grid.columns = columns;
    grid.cellSize = cellSize;
    grid.spacing = spacing;
    return *this;
}

UiBuilder UiBuilder::FitWidth() const {
    // One fitter serves both axes, so FitWidth and FitHeight can be combined.
    Object().GetOrAdd<SizeFitter>().fitWidth = true;
    return *this;
}

UiBuilder UiBuilder::FitHeight() const {
    Object().GetOrAdd<SizeFitter>().fitHeight = true;
    return *this;
}

UiBuilder UiBuilder::Flexible(float weight) const {
    Object().GetOrAdd<LayoutElement>().flexible = weight;
    return *this;
}

UiBuilder UiBuilder::OutOfLayout() const {
    Object().GetOrAdd<LayoutElement>().ignored = true;
    return *this;
}

UiBuilder UiBuilder::Skinned(Skin skin) const {
    const bool isLight = skin == Skin::Glow || skin == Skin::Rays || skin == Skin::Outline;
    return Showing(Theme::Plate(skin)).Blocking(!isLight);
}

UiBuilder UiBuilder::Showing(const std::string& picture) const {
    // Only this form, by name, turns keepAspect on. An empty name clears the sprite but leaves the
    // image in place.
    Object().GetOrAdd<Image>().keepAspect = true;
    return Showing(picture.empty() ? nullptr : Theme::Picture(picture));
}

UiBuilder UiBuilder::Showing(Asset<Sprite> sprite) const {
    Object().GetOrAdd<Image>().sprite = std::move(sprite);
    return *this;
}

UiBuilder UiBuilder::Tint(Color color) const {
    // On a text this sets the colour in its style. On other graphics it replaces the whole colour,
    // opacity included, so there Alpha belongs after Tint.
    const Handle<Text> text = Object().Get<Text>();
    (text ? text->style.color : Get<Graphic>().color) = color;
    return *this;
}

UiBuilder UiBuilder::Alpha(float alpha) const {
    Get<Graphic>().color.a = alpha;
    return *this;
}

UiBuilder UiBuilder::Filled(FillFrom from, float amount) const {
    Get<Image>().fillFrom = from;
    Get<Image>().fillAmount = amount;
    return *this;
}

UiBuilder UiBuilder::Masked() const {
    return With<Mask>();
}

UiBuilder UiBuilder::Group(bool shown) const {
    Object().GetOrAdd<CanvasGroup>().SetShown(shown);
    return *this;
}

UiBuilder UiBuilder::Blocking(bool blocks) const {
    // Without a graphic nothing could carry the flag, so an image is added for it.
    const Handle<Graphic> graphic = Object().Get<Graphic>();
    (graphic ? *graphic : Add<Image>()).blocksPointer = blocks;
    return *this;
}

UiBuilder UiBuilder::Term(const Asked<TermAsk>& term) const {
    Get<Text>().SetTerm(term);
    return *this;
}

UiBuilder UiBuilder::Says(std::string text) const {
    Get<Text>().SetText(std::move(text));
    return *this;
}

UiBuilder UiBuilder::Plain() const {
    Get<Text>().style.rich = false;
    return *this;
}

UiBuilder UiBuilder::FontSize(float size) const {
    TextStyle& style = Get<Text>().style;
    // The outline is scaled while the old size is still known: from 64 to 32, an outline of 6.4
    // becomes 3.2. The old size must not be zero.
    style.outline *= size / style.size;
    style.size = size;
    return *this;
}

UiBuilder UiBuilder::Align(TextAlign align, TextAnchor anchor) const {
    Get<Text>().style.align = align;
    Get<Text>().style.anchor = anchor;
    return *this;
}

UiBuilder UiBuilder::Wrap() const {
    Get<Text>().wrap = true;
    return *this;
}

}  // namespace engine
