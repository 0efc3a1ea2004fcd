#include "engine/assets/TextLines.h"

namespace engine {

TextLines::TextLines(std::string_view text) : begin(text.data()), rest(text) {
    if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);
}

std::optional<TextLines::Line> TextLines::Next() {
    if (rest.empty()) return std::nullopt;
    const std::size_t end = rest.find_first_of("\r\n");
    const Line line{++number, rest.substr(0, end)};
    if (end == rest.npos) {
        rest = {};
    } else {
        rest.remove_prefix(end + (rest.substr(end).starts_with("\r\n") ? 2 : 1));
    }
    return line;
}

}  // namespace engine
