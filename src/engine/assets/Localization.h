#pragma once

#include <fmt/format.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/Application.h"

// The texts of resources/text/*.csv (columns term, en, zh), in the system's language unless another is set.
// "\n" in a text is a line break.
namespace engine::Localization {

void SetLanguage(Language language);

bool Has(const std::string& term);
// An unknown term is logged as an error and stands for itself.
std::string Get(const std::string& term);

// `text` with each place "{0}", "{1}" and so on, or "{}" for the next, replaced by that value, and "{{" and "}}"
// by one brace. None when a place is of another form, or names no value. Linear in the text: a place from a
// file cannot ask for a width or a precision.
std::optional<std::string> FillPlaces(std::string_view text, const std::vector<std::string>& values);
// For Format.
void ReportUnfit(const std::string& term);

// The term's text with its places filled in. A text whose places do not fit the values is logged as an error
// and stands as it is.
template <class... Args>
std::string Format(const std::string& term, const Args&... args) {
    const std::string text = Get(term);
    if (auto filled = FillPlaces(text, {fmt::format("{}", args)...})) return std::move(*filled);
    ReportUnfit(term);
    return text;
}

// One line of a file of texts.
struct TermTexts {
    int line;
    std::string term;
    std::array<std::string, 2> texts;  // en, zh, with their line breaks
};
// For the engine, and for tests: the lines of one file's content in order, its header left out. Throws
// std::runtime_error naming the line that is not term, en and zh.
std::vector<TermTexts> ReadTerms(std::string_view content);

}  // namespace engine::Localization
