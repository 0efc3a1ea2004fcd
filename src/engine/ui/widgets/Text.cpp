/*
 * Picks the string to show and arranges it through cached layouts, one for drawing, fitted to the
 * rectangle, and one for each measured axis, at full size. The caches compare all their inputs at
 * each use, so a change of text, style or size needs no notice.
 */
#include "engine/ui/widgets/Text.h"

#include "engine/assets/Localization.h"
#include "engine/render/Painter.h"
#include "engine/ui/MeshModifier.h"

namespace engine {

std::string Text::GetText() const {
    // Looked up at each call, so a change of language shows by itself. If the term is not there,
    // the text stored by SetTerm stands in.
    return !term || !Localization::Has(term->Name()) ? text : Localization::Get(*term);
}

void Text::SetText(std::string newText) {
    text = std::move(newText);
    term.reset();
}

void Text::SetTerm(const Asked<TermAsk>& newTerm) {
    text = Localization::Get(newTerm);  // Reports an unknown term once, not with every frame.
    term = newTerm;
}

const TextLayout& Text::Cached::For(Inputs wanted) {
    if (inputs != wanted) {
        layout = wanted.shrink ? TextLayout::Fitted(wanted.text, wanted.style, wanted.room, wanted.wrap)
                               : TextLayout(wanted.text, wanted.style, wanted.wrap ? wanted.room.x : 0);
        inputs = std::move(wanted);
    }
    return layout;
}

const TextLayout& Text::Arranged() const {
    return drawn.For({GetText(), style, GetRect().Size(), wrap, true});
}

float Text::PreferredLength(int axis) const {
    const bool wrapped = wrap && axis == 1;
    // The room stays zero where it has no effect, so that resizing the rectangle does not discard
    // the cached measurement.
    const Vec2 room{wrapped ? GetRect().Width() : 0, 0};
    return std::ceil(measured[axis].For({GetText(), style, room, wrapped, false}).Size()[axis]);
}

void Text::OnDraw(Painter& painter, const Paint& paint) {
    MeshEffect effect;
    // Without a modifier on the object the effect is left empty.
    if (Object().Get<MeshModifier>()) effect = [this](Mesh& mesh) { ApplyModifiers(mesh); };
    painter.Draw(Arranged(), GetRect().LocalBox(), Object().ToWorld(), paint, effect);
}

}  // namespace engine
