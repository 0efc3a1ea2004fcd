#pragma once

#include <optional>

#include "engine/assets/Localization.h"
#include "engine/render/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

// Lettering aligned within its rectangle, made smaller rather than let it stick out. The colours of the letters and of
// their outline are in `style`.
class Text final : public Graphic, public ContentSize {
public:
    TextStyle style;
    bool wrap = false;

    std::string GetText() const;
    void SetText(std::string newText);
    // Shows that term in the current language, until a text is set.
    void SetTerm(const Asked<TermAsk>& newTerm);

    // The text as it is drawn.
    const TextLayout& Arranged() const;
    float PreferredLength(int axis) const override;

private:
    // A layout, kept for as long as what it was made from stays the same.
    struct Cached {
        struct Inputs {
            std::string text;
            TextStyle style;
            Vec2 room;
            bool wrap, shrink;
            bool operator==(const Inputs&) const = default;
        };
        const TextLayout& For(Inputs wanted);

        std::optional<Inputs> inputs;
        TextLayout layout;
    };

    void OnDraw(Painter& painter, const Paint& paint) override;

    std::string text;
    std::optional<Asked<TermAsk>> term;
    mutable Cached drawn;
    mutable Cached measured[2];
};

}  // namespace engine
