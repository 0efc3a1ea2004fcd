#include "engine/render/text/Markup.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>

namespace engine {
namespace {

char32_t TakeCharacter(std::string_view& text) {
    auto first = uint8_t(text.front());
    text.remove_prefix(1);
    int length = std::countl_one(first);
    if (length == 0) return first;
    if (length == 1 || length > 4) return '?';
    char32_t code = first & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || std::countl_one(uint8_t(text.front())) != 1) return '?';
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

std::optional<uint32_t> NumberAfter(std::string_view prefix, std::string_view tag, int base) {
    if (!tag.starts_with(prefix)) return {};
    uint32_t number = 0;
    auto [end, error] = std::from_chars(tag.data() + prefix.size(), tag.data() + tag.size(), number, base);
    if (error != std::errc{} || end != tag.data() + tag.size()) return {};
    return number;
}

std::optional<Color> ColorOf(std::string_view tag) {
    constexpr std::string_view Prefix = "color=#";
    auto number = NumberAfter(Prefix, tag, 16);
    size_t digits = tag.size() - Prefix.size();
    if (!number || (digits != 6 && digits != 8)) return {};
    uint32_t rgba = digits == 6 ? *number << 8 | 0xff : *number;
    auto channel = [&](int shift) { return (rgba >> shift & 0xff) / 255.f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

// The tags that are open at some point of a text, innermost last, above the style's own values.
struct OpenTags {
    std::vector<Color> colors;
    std::vector<float> sizes;
    // The first '>' at or after the text still to read, or its end where there is none.
    const char* close = nullptr;

    bool Take(std::string_view& text) {
        if (text.front() != '<') return false;
        // Every '<' before the same '>' would search the rest of the text for it: it is found once for them all.
        if (std::less<>{}(close, text.data())) {
            const size_t end = text.find('>');
            close = end == text.npos ? text.data() + text.size() : text.data() + end;
        }
        if (close == text.data() + text.size()) return false;
        const size_t end = size_t(close - text.data());
        if (!Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    bool Apply(std::string_view tag) {
        if (auto color = ColorOf(tag)) {
            color->a *= colors.front().a;
            colors.push_back(*color);
        } else if (auto size = NumberAfter("size=", tag, 10)) {
            sizes.push_back(float(*size));
        } else if (tag == "/color" && colors.size() > 1) {
            colors.pop_back();
        } else if (tag == "/size" && sizes.size() > 1) {
            sizes.pop_back();
        } else {
            return false;
        }
        return true;
    }
};

}  // namespace

std::vector<TextLayout::Letter> ReadMarkup(std::string_view text, const TextStyle& style) {
    OpenTags open{{style.color}, {style.size}};
    std::vector<TextLayout::Letter> letters;
    // A letter for each byte at most: no text grows its list again and again as it is read.
    letters.reserve(text.size());
    while (!text.empty()) {
        if (style.rich && text.starts_with("<<")) {
            letters.push_back({U'<', open.sizes.back(), open.colors.back()});
            text.remove_prefix(2);
            continue;
        }
        if (style.rich && open.Take(text)) continue;
        char32_t code = TakeCharacter(text);
        if (code != '\r') letters.push_back({code == '\t' ? U' ' : code, open.sizes.back(), open.colors.back()});
    }
    return letters;
}

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char letter : text) {
        if (letter == '<') escaped += '<';
        escaped += letter;
    }
    return escaped;
}

}  // namespace engine
