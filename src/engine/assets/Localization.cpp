/*
 * Keeps the texts of both languages in one table and serves lookups from it. Texts reads the
 * content files of the text folder in order of name, and a file that cannot be read or a term
 * given twice goes to Fatal. Later lookups are gentler: Get and GetNamed report an unknown term
 * and return the term itself. TermAsk counts a text's places by running FillPlaces, the function
 * that also fills them for display, so the check and the display agree on what a place is.
 */
#include "engine/assets/Localization.h"

#include <array>
#include <functional>
#include <map>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentFiles.h"
#include "engine/assets/Csv.h"
#include "engine/base/Faults.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/system/Files.h"
#include "engine/system/JsonField.h"

namespace engine {
namespace {

// The texts write a line break as the two characters \ and n.
std::string WithLineBreaks(const std::string& text) {
    std::string broken;
    broken.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A backslash before anything but n, or at the very end, is kept as it is. For a line
        // break, adding the bool to `at` steps over the n as well, so the four characters a\nb
        // become three.
        const bool lineBreak = text[at] == '\\' && at + 1 < text.size() && text[at + 1] == 'n';
        broken += lineBreak ? '\n' : text[at];
        at += lineBreak;
    }
    return broken;
}

std::string Cells(std::size_t count) {
    return fmt::format("{} cell{}", count, count == 1 ? "" : "s");
}

// Far more than a file of texts holds.
constexpr std::size_t TextFileBytes = 1 << 20;

struct Texts {
    // Where a term was given first.
    struct Place {
        std::filesystem::path file;
        int line;
    };

    Texts() {
        // Names whatever is being read, first the folder and then each file in turn. It is
        // declared outside the try so that the handlers can say where the reading stopped.
        std::filesystem::path reading = Assets::Path("text");
        try {
            // Only the texts themselves: an editor's lock file or backup beside one would stop the start.
            for (const auto& file : ContentFiles::In(reading, ".csv")) Read(reading = file);
        } catch (const Files::FileTooLong& error) {
            Fatal(fmt::format("{}: {}", reading.string(), error.Reason()));
        } catch (const std::system_error& error) {
            Fatal(fmt::format("{}: {}", reading.string(), error.code().message()));
        } catch (const std::exception& error) {
            Fatal(fmt::format("{}: {}", reading.string(), error.what()));
        }
    }

    // A last line without a line end is read like any other: many editors save files so.
    void Read(const std::filesystem::path& file) {
        const std::string content = Files::Read(file, TextFileBytes);
        for (auto& [line, term, texts] : Localization::ReadTerms(content)) {
            // Lines alone name it: a term may hold line breaks, or be as long as the file.
            const auto [first, added] = byTerm.try_emplace(term, Place{file, line}, std::move(texts));
            // When the term was there already, try_emplace changes nothing and `first` points to
            // the earlier entry, whose place goes into the message.
            if (added) continue;
            const Place& before = first->second.first;
            throw std::runtime_error(before.file == file
                                         ? fmt::format("line {} gives the term of line {} again", line, before.line)
                                         : fmt::format("line {} gives the term of {} line {} again", line,
                                                       before.file.filename().string(), before.line));
        }
    }

    Language language = Application::SystemLanguage();
    // The array is indexed by the number of the Language, so its order must stay that of
    // ReadTerms: en, then zh. The map must stay sorted, because FileOfGroup looks for a term's
    // neighbours in it.
    std::map<std::string, std::pair<Place, std::array<std::string, 2>>> byTerm;
};

}  // namespace

std::vector<Localization::TermTexts> Localization::ReadTerms(std::string_view content) {
    // However the text was read, no longer one is taken.
    if (content.size() > TextFileBytes) {
        throw std::runtime_error(
            fmt::format("it is longer than the {} bytes that a file of texts may hold", Grouped(TextFileBytes)));
    }
    std::vector<TermTexts> terms;
    for (const auto& [line, cells] : ParseCsv(content)) {
        // Tested before the header is skipped, so a header needs three cells too. A text with a
        // comma outside quotes fails here: a,Hi, you,x has 4 cells.
        if (cells.size() != 3) {
            throw std::runtime_error(
                fmt::format("line {} has {}, not the 3 of term, en and zh", line, Cells(cells.size())));
        }
        // A row counts as a header by its first cell, wherever in the file it stands.
        if (cells[0] == "term") continue;
        terms.push_back({line, cells[0], {WithLineBreaks(cells[1]), WithLineBreaks(cells[2])}});
    }
    return terms;
}

void Localization::SetLanguage(Language language) {
    // Affects later lookups; strings already handed out are copies and keep their language.
    Service<Texts>().language = language;
}

bool Localization::Has(const std::string& term) {
    return Service<Texts>().byTerm.contains(term);
}

// Copies the text in one pass and gives up at the first brace that fits no rule. Values go in as
// they are and are not scanned again, so braces within a value do no harm.
std::optional<std::string> Localization::FillPlaces(std::string_view text, const std::vector<std::string>& values) {
    std::string filled;
    filled.reserve(text.size());
    // Counts the places met so far, numbered ones included: "{1} {}" with the values a and b gives
    // "b b", as {} is the second place and takes index 1.
    std::size_t next = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        // Doubled braces are looked for before places, so "{{0}}" comes out as "{0}" and takes no
        // value.
        if ((c == '{' || c == '}') && at + 1 < text.size() && text[at + 1] == c) {
            filled += c;
            ++at;
            continue;
        }
        if (c == '}') return std::nullopt;
        if (c != '{') {
            filled += c;
            continue;
        }
        const std::size_t close = text.find('}', at);
        if (close == std::string_view::npos) return std::nullopt;
        const std::string_view place = text.substr(at + 1, close - at - 1);
        std::size_t index = next++;
        if (!place.empty()) {
            // At most a few digits: no text has that many values.
            if (place.size() > 3 || place.find_first_not_of("0123456789") != std::string_view::npos)
                return std::nullopt;
            // Cannot throw or overflow, since the place is one to three digits by now.
            index = std::stoul(std::string(place));
        }
        if (index >= values.size()) return std::nullopt;
        filled += values[index];
        // The loop's own step then moves past the closing brace.
        at = close;
    }
    return filled;
}

void Localization::ReportUnfit(const std::string& holder, const std::string& term) {
    Faults::Report("Localization",
                   ContentFault(holder, fmt::format("the text for the term {} does not fit what is filled in", term)));
}

namespace {

// The holder comes as a function because finding it can mean a search through the table, which is
// needed only when the term is unknown.
std::string TextOr(const std::string& term, const std::function<std::string()>& holder) {
    const Texts& texts = Service<Texts>();
    if (const auto found = texts.byTerm.find(term); found != texts.byTerm.end()) {
        return found->second.second[static_cast<int>(texts.language)];
    }
    Faults::Report("Localization", ContentFault(holder(), "no text for the term " + term));
    return term;
}

}  // namespace

std::string Localization::Get(const Asked<TermAsk>& term) {
    return TextOr(term.Name(), [&] { return term.GetAsk().Holder(term.In(), term.Name()); });
}

std::string Localization::GetNamed(const std::string& term) {
    return TextOr(term, [] { return std::string("text"); });
}

// Reports no fault for an unknown term, unlike Get, so a check can ask without leaving a trace.
std::optional<std::string> Localization::TextIn(const std::string& term, Language language) {
    const Texts& texts = Service<Texts>();
    const auto found = texts.byTerm.find(term);
    if (found == texts.byTerm.end()) return std::nullopt;
    return found->second.second[static_cast<int>(language)];
}

std::optional<Localization::Given> Localization::WhereGiven(const std::string& term) {
    const Texts& texts = Service<Texts>();
    const auto found = texts.byTerm.find(term);
    if (found == texts.byTerm.end()) return std::nullopt;
    return Given{found->second.first.file, found->second.first.line};
}

std::optional<std::filesystem::path> Localization::FileOfGroup(const std::string& term) {
    const Texts& texts = Service<Texts>();
    // The longest group first: "Device/203/" before "Device/". In it, the term that would follow this one, else
    // the one before: a term misspelt or taken out sorts beside its neighbours in the file that should give it.
    const auto next = texts.byTerm.lower_bound(term);
    // Terms that share a prefix stand together in the sorted map, so looking at the two neighbours
    // is enough for each group. For "Guide/guide9" between "Guide/guide8" and "Home/title", the
    // next term is outside "Guide/" but the one before is inside, and its file is returned. The
    // test cut > 0 keeps cut - 1 from wrapping round.
    for (std::size_t cut = term.rfind('/'); cut != std::string::npos && cut > 0; cut = term.rfind('/', cut - 1)) {
        const std::string group = term.substr(0, cut + 1);
        if (next != texts.byTerm.end() && next->first.starts_with(group)) return next->second.first.file;
        if (next != texts.byTerm.begin() && std::prev(next)->first.starts_with(group)) {
            return std::prev(next)->second.first.file;
        }
    }
    return std::nullopt;
}

namespace {

// How many values the text takes, as the filling of places reads it: the fewest that fill it, up to `most`.
std::optional<int> PlacesOf(const std::string& text, int most) {
    std::vector<std::string> values;
    // Empty strings serve as values, since only their number decides whether a place can be
    // filled. "{0} {0}" gives 1, but "{1}" alone gives 2, because index 1 needs two values. Broken
    // braces fail at every count and end in none.
    for (int count = 0; count <= most; ++count, values.emplace_back()) {
        if (Localization::FillPlaces(text, values)) return count;
    }
    return std::nullopt;
}

constexpr std::array<const char*, 2> LanguageNames{"English", "Chinese"};
// More than any text of the game takes.
constexpr int MostPlaces = 16;

}  // namespace

TermAsk::TermAsk(std::string_view pattern, int places, std::string_view purpose, AskValues values, std::string_view in,
                 engine::SourcePlace where)
    : AskOf(AskKind::Term, pattern, in.empty() ? "text" : in, purpose, std::move(values), where), places(places) {}

// Returns the complaint, or none when the term is in order. Both languages are checked, whichever
// is set, and the first that does not fit is the one described.
std::optional<std::string> TermAsk::Missing(const std::string&, const std::string& name) const {
    const auto given = Localization::WhereGiven(name);
    if (!given) return "no text for the term " + name;
    if (places == AsItsRowFills) return std::nullopt;
    for (Language language : {Language::English, Language::ChineseSimplified}) {
        // Safe to dereference: WhereGiven has just found the term in the same table.
        const std::string text = *Localization::TextIn(name, language);
        // Counting goes beyond `places` so that the message can give the real number. With places
        // 1, "Level {0} of {1}" is reported as having 2 places; a text with none is refused too.
        const std::optional<int> found = PlacesOf(text, std::max(places, MostPlaces));
        if (found == places) continue;
        const std::string what = found ? fmt::format("{} place{}", *found, *found == 1 ? "" : "s")
                                       : std::string("places that no values fill");
        return fmt::format("line {}, the {} text of {} has {}, not the {} that the game fills in", given->line,
                           LanguageNames[static_cast<std::size_t>(language)], name, what, places);
    }
    return std::nullopt;
}

// A file that really gives the term wins over `in`. The value "text", which the constructor puts
// in for an empty `in`, means that no file was named, and then the term's group is searched.
std::string TermAsk::Holder(const std::string& in, const std::string& name) const {
    const auto given = Localization::WhereGiven(name);
    if (given) return "text/" + given->file.filename().string();
    if (in != "text") return in;
    if (const auto group = Localization::FileOfGroup(name)) return "text/" + group->filename().string();
    return in;
}

}  // namespace engine
