#pragma once

#include "engine/scene/Builder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/kit/Theme.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace engine {

// Writes one widget of a template. Nouns add a child and return its builder; all other calls change this widget and
// return it again. A builder turns into a handle to its object or to any component on it:
//
//     void BuildNotice(UiBuilder root) {
//         auto& notice = root.Add<Notice>();
//         notice.background = root.Dim("Bg");
//         auto dialog = root.Dialog("Dialog", "Notice/title").Size(880, 700);
//         notice.closeButton = dialog.CloseButton();
//         notice.message = dialog.Label("Message").Wrap().Fill(70, 130, 70, 240);
//         notice.okButton = dialog.Button("Ok", Hue::Green, "Notice/ok").Bottom(0, 150);
//     }
//
// A new child lies at the centre of its parent. Plates, dims and buttons stop the pointer; pictures and labels let it
// pass until they get a pointer handler.
class UiBuilder : public Builder {
public:
    UiBuilder(Builder builder);

    // Throws when the widget has no such component.
    template <class T>
    T& Get() const {
        return *Object().Get<T>();
    }
    template <class T>
    requires(!std::same_as<T, SceneObject>) operator Handle<T>() const { return Get<T>(); }
    template <class T, class... Args>
    UiBuilder With(Args&&... args) const {
        Add<T>(std::forward<Args>(args)...);
        return *this;
    }
    // A widget below this one, such as a button's "Content/Text".
    UiBuilder Part(std::string_view path) const;

    // ---- Children

    // Draws nothing and fills its parent.
    UiBuilder Child(std::string name) const;
    // The same with a template of its own, so that Scene::Copy can make more of it.
    UiBuilder Child(std::string name, const BuildFunction& build) const;
    // At the picture's own size, and never distorted unless it is sliced. An empty name leaves the sprite to the code.
    UiBuilder Picture(std::string name, const std::string& picture = "") const;
    // A picture that repeats over its parent, and can scroll.
    UiBuilder Pattern(std::string name, const std::string& picture) const;
    // These four fill their parent until they are placed.
    UiBuilder Plate(std::string name, Skin skin) const;
    UiBuilder Solid(std::string name, Color color) const;
    UiBuilder Label(std::string name, Font font = Font::Body) const;
    UiBuilder Field(std::string name, const std::string& placeholder = "") const;
    // Darkens and blocks the whole screen, also while its panel is scaled down.
    UiBuilder Dim(std::string name, float alpha = 0.7f) const;

    // 380 by 130. Its "Content" is a centred row with the label "Text" when a term is given; see ButtonIcon.
    UiBuilder Button(std::string name, Hue hue, const std::optional<Asked<TermAsk>>& term = {}) const;
    // 150 across, with the picture "Icon".
    UiBuilder RoundButton(std::string name, Hue hue, const std::string& icon) const;
    // On this widget's top right corner.
    UiBuilder CloseButton(std::string name = "Close") const;
    // For a Button: a picture in front of its label.
    UiBuilder ButtonIcon(std::string name, const std::string& icon) const;

    // 700 by 140, with the label "Text".
    UiBuilder Ribbon(std::string name, Hue hue, const std::optional<Asked<TermAsk>>& term = {}) const;
    // A framed plate of 880 by 900 with the ribbon "Title" across its top edge, which reaches 80 pixels into it.
    UiBuilder Dialog(std::string name, const std::optional<Asked<TermAsk>>& titleTerm, Hue hue = Hue::Orange) const;

    // A pill of 240 by 72 with the picture "Icon" on its left end and the label "Text".
    UiBuilder Counter(std::string name, const std::string& icon) const;
    // A Slider of 400 by 44, with the image "Fill".
    UiBuilder Bar(std::string name, Hue hue) const;
    // 220 by 96, with the canvas group "Selected" (hidden) and the label "Text".
    UiBuilder Tab(std::string name, const std::optional<Asked<TermAsk>>& term = {}) const;
    // A ScrollView with a masked "Viewport" and, in that, the "Content": as wide (or high) as the viewport and
    // pivoted at its top left. For a list: `scroll.Part("Viewport/Content").Column(12).FitHeight()`.
    UiBuilder Scroll(std::string name, Direction direction) const;
    // A Joystick that takes presses all over its parent; its "Base" rests at the bottom.
    UiBuilder Stick(std::string name) const;

    // ---- Placement. The distances are from the named edges inwards, else from the centre to the right and up. They
    // lead to the pivot, which is the widget's centre unless Pivot says otherwise.

    UiBuilder Centered(float x = 0, float y = 0) const { return Anchored({0.5f, 0.5f}, {x, y}); }
    UiBuilder Top(float x, float down) const { return Anchored({0.5f, 1}, {x, -down}); }
    UiBuilder Bottom(float x, float up) const { return Anchored({0.5f, 0}, {x, up}); }
    UiBuilder Left(float in, float y = 0) const { return Anchored({0, 0.5f}, {in, y}); }
    UiBuilder Right(float in, float y = 0) const { return Anchored({1, 0.5f}, {-in, y}); }
    UiBuilder TopLeft(float in, float down) const { return Anchored({0, 1}, {in, -down}); }
    UiBuilder TopRight(float in, float down) const { return Anchored({1, 1}, {-in, -down}); }
    UiBuilder BottomLeft(float in, float up) const { return Anchored({0, 0}, {in, up}); }
    UiBuilder BottomRight(float in, float up) const { return Anchored({1, 0}, {-in, up}); }
    UiBuilder Anchored(Vec2 anchor, Vec2 position) const;
    UiBuilder Pivot(float x, float y) const;
    // A widget that filled its parent is centred in it from now on.
    UiBuilder Size(float width, float height) const;
    UiBuilder Size(float side) const { return Size(side, side); }
    UiBuilder Fill(float margin = 0) const { return Fill(margin, margin, margin, margin); }
    UiBuilder Fill(float left, float top, float right, float bottom) const;
    UiBuilder Scaled(float scale) const { return Builder::Scaled(scale); }
    UiBuilder Scaled(float x, float y) const { return Builder::Scaled(x, y); }

    // ---- Layout of the children. `alignment` is where they gather: (0, 0) is bottom left.

    UiBuilder Row(float spacing = 0, Padding padding = {}, Vec2 alignment = {0.5f, 0.5f}) const;
    UiBuilder Column(float spacing = 0, Padding padding = {}, Vec2 alignment = {0.5f, 1}) const;
    UiBuilder Grid(int columns, Vec2 cellSize, Vec2 spacing = {0, 0}) const;
    // To its own text or layout.
    UiBuilder FitWidth() const;
    UiBuilder FitHeight() const;
    // In its parent's layout: takes a share of the spare room, or stays out.
    UiBuilder Flexible(float weight = 1) const;
    UiBuilder OutOfLayout() const;

    // ---- Looks

    // These three give this widget itself an image, as the root of a template needs.
    UiBuilder Skinned(Skin skin) const;
    UiBuilder Showing(const std::string& picture) const;
    UiBuilder Showing(Asset<Sprite> sprite) const;
    // Of a label, the colour of its letters.
    UiBuilder Tint(Color color) const;
    UiBuilder Alpha(float alpha) const;
    UiBuilder Filled(FillFrom from, float amount) const;
    UiBuilder Masked() const;
    UiBuilder Inactive() const { return Builder::Inactive(); }
    // Gives it a canvas group.
    UiBuilder Group(bool shown = true) const;
    UiBuilder Blocking(bool blocks = true) const;
    // The pointer passes through this widget's own graphic.
    UiBuilder PassThrough() const { return Blocking(false); }

    // ---- Labels

    UiBuilder Term(const Asked<TermAsk>& term) const;
    UiBuilder Says(std::string text) const;
    UiBuilder FontSize(float size) const;
    UiBuilder Align(TextAlign align, TextAnchor anchor = TextAnchor::Middle) const;
    UiBuilder Wrap() const;
    // Shows its text as it is, tags and all: for a label that holds text from outside the game, such as a name.
    UiBuilder Plain() const;

private:
    UiBuilder Lined(Direction direction, float spacing, Padding padding, Vec2 alignment) const;
};

}  // namespace engine
