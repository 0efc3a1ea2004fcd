#pragma once

#include <string>
#include <string_view>

// The ways in which editors and spreadsheets save a text file: each line end, with a byte-order mark in front or
// without. The readers of content must read each as they read the plain one.
namespace support {

struct Saving {
    std::string_view mark, end;
};

inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

inline constexpr Saving Savings[] = {
    {"", "\n"}, {"", "\r\n"}, {"", "\r"}, {ByteOrderMark, "\n"}, {ByteOrderMark, "\r\n"}, {ByteOrderMark, "\r"}};

// A text written with '\n' line ends, as the saving saves it.
inline std::string Resaved(std::string_view text, const Saving& saving) {
    std::string saved(saving.mark);
    for (const char c : text) c == '\n' ? saved += saving.end : saved += c;
    return saved;
}

// The saving as a trace shows it, its bytes escaped.
inline std::string Named(const Saving& saving) {
    std::string name(saving.mark == ByteOrderMark ? "mark, " : "");
    for (const char c : saving.end) name += c == '\r' ? "\\r" : "\\n";
    return name;
}

}  // namespace support
