#pragma once

#include "engine/render/text/TextLayout.h"

namespace engine {

// The letters of a UTF-8 text with the size and colour that its tags give them. What is no known tag stays as text,
// and broken UTF-8 shows as question marks.
std::vector<TextLayout::Letter> ReadMarkup(std::string_view text, const TextStyle& style);

}  // namespace engine
