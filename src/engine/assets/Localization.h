#pragma once

#include <fmt/format.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Ask.h"
#include "engine/system/Application.h"

namespace engine {

// A term that the code shows, and how many values it fills into it: given in both languages, with places {0} up to
// one below that number. A term of a pattern ("Device/{0}/Name") is made by calling the ask with its values.
//
//     const TermAsk BossLevelHint{"Game/boss_upgrade_hint", 1, "the match shows when the boss levels up"};
//     UIToast::Show(Localization::Format(BossLevelHint, level));
class TermAsk : public AskOf<TermAsk> {
public:
    // For a term whose number of places its row decides, as a tower's description: the check of the towers' texts
    // fills each from its row.
    static constexpr int AsItsRowFills = -1;

    // `in` names the file of text/ that should give the term, for a term whose group ("Guide/...") has no other
    // term to show where it belongs.
    TermAsk(std::string_view pattern, int places, std::string_view purpose, AskValues values = {},
            std::string_view in = {}, engine::SourcePlace where = engine::SourcePlace::current());

    const int places;

    std::optional<std::string> Missing(const std::string& in, const std::string& name) const override;
    // The file of text/ that gives the term; for one that none gives, the file that gives the others of its group.
    std::string Holder(const std::string& in, const std::string& name) const override;
};

}  // namespace engine

// The texts of resources/text/*.csv (columns term, en, zh), in the system's language unless another is set.
// "\n" in a text is a line break.
namespace engine::Localization {

void SetLanguage(Language language);

bool Has(const std::string& term);
// An unknown term is a fault of the texts, told once a stretch of play, and stands for itself.
std::string Get(const Asked<TermAsk>& term);
// For a term that content or a test names, not the code: the code asks for its own through a TermAsk.
std::string GetNamed(const std::string& term);

// The term's text in that language, if a file gives it; and where it is given first.
std::optional<std::string> TextIn(const std::string& term, Language language);
struct Given {
    std::filesystem::path file;
    int line;
};
std::optional<Given> WhereGiven(const std::string& term);
// The file that gives the term nearest to this one in its group, "Guide/" for "Guide/guide9", if any does.
std::optional<std::filesystem::path> FileOfGroup(const std::string& term);

// `text` with each place "{0}", "{1}" and so on, or "{}" for the next, replaced by that value, and "{{" and "}}"
// by one brace. None when a place is of another form, or names no value. Linear in the text: a place from a
// file cannot ask for a width or a precision.
std::optional<std::string> FillPlaces(std::string_view text, const std::vector<std::string>& values);
// For Format.
void ReportUnfit(const std::string& holder, const std::string& term);

// The term's text with its places filled in. A text whose places do not fit the values is a fault of the texts,
// told once a stretch of play, and stands as it is.
template <class... Args>
std::string Format(const Asked<TermAsk>& term, const Args&... args) {
    const std::string text = Get(term);
    if (auto filled = FillPlaces(text, {fmt::format("{}", args)...})) return std::move(*filled);
    ReportUnfit(term.GetAsk().Holder(term.In(), term.Name()), term.Name());
    return text;
}
// As Format, for a term that content or a test names.
template <class... Args>
std::string FormatNamed(const std::string& term, const Args&... args) {
    const std::string text = GetNamed(term);
    if (auto filled = FillPlaces(text, {fmt::format("{}", args)...})) return std::move(*filled);
    ReportUnfit("text", term);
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
