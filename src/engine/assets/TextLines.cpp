/*
 * Cuts a text into numbered lines, one for each call of Next, after the constructor has refused
 * other encodings. Lines are views into the caller's text, which must outlive them.
 */
#include "engine/assets/TextLines.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {

std::optional<std::string> OtherEncoding(std::string_view text) {
    const auto starts = [&](std::string_view bytes) { return text.starts_with(bytes); };
    const auto zero = [&](std::size_t at) { return at < text.size() && text[at] == '\0'; };
    const auto saved = [](int bits, bool mark) {
        return fmt::format("saved as UTF-{} {} a byte-order mark, not as the UTF-8 that the game reads", bits,
                           mark ? "with" : "without");
    };
    using namespace std::string_view_literals;
    // The marks of UTF-32 start as those of UTF-16 do, so they are looked for first.
    if (starts("\xFF\xFE\0\0"sv) || starts("\0\0\xFE\xFF"sv)) return saved(32, true);
    if (starts("\xFF\xFE"sv) || starts("\xFE\xFF"sv)) return saved(16, true);
    // Recognizes a first character from ASCII: "A" is 41 00 00 00 or 00 00 00 41 in UTF-32, and 41
    // 00 or 00 41 in UTF-16. The longer form is tested first, as 41 00 00 00 would pass for UTF-16
    // too.
    if (text.size() >= 4 && zero(0) != zero(3) && zero(1) && zero(2)) return saved(32, false);
    if (text.size() >= 2 && zero(0) != zero(1)) return saved(16, false);
    return std::nullopt;
}

TextLines::TextLines(std::string_view text) : begin(text.data()), rest(text) {
    if (const auto other = OtherEncoding(text)) throw std::runtime_error(*other);
    if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);
}

std::optional<TextLines::Line> TextLines::Next() {
    if (rest.empty()) return std::nullopt;
    const std::size_t end = rest.find_first_of("\r\n");
    const Line line{++number, rest.substr(0, end)};
    if (end == rest.npos) {
        rest = {};
    } else {
        // CR and LF together count as one end, or each CRLF would add an empty line and put the
        // numbers out.
        rest.remove_prefix(end + (rest.substr(end).starts_with("\r\n") ? 2 : 1));
    }
    return line;
}

}  // namespace engine
