#pragma once

#include <fmt/format.h>

#include <array>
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

// For Format.
void ReportUnfit(const std::string& term);

// The term's text with "{0}", "{1}" and so on filled in. A text whose places do not fit the arguments is logged
// as an error and stands as it is.
template <class... Args>
std::string Format(const std::string& term, const Args&... args) {
    const std::string text = Get(term);
    try {
        return fmt::format(fmt::runtime(text), args...);
    } catch (const fmt::format_error&) {
        ReportUnfit(term);
        return text;
    }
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
