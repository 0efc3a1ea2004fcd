#pragma once

#include "engine/render/text/TextLayout.h"

namespace engine {

// The letters of a UTF-8 text with the size and colour that its tags give them. What is no known tag stays as text,
// "<<" is one '<' that opens no tag, and broken UTF-8 shows as question marks.
std::vector<TextLayout::Letter> ReadMarkup(std::string_view text, const TextStyle& style);

// A text from outside the game (a path, a name), to be shown as it is within a text that has tags of its own: each
// '<' is doubled, so that nothing in it opens or closes a tag. A label that holds such a text alone can rather be
// plain (TextStyle::rich off).
std::string EscapeMarkup(std::string_view text);

}  // namespace engine
