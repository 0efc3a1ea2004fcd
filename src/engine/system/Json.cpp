#include "engine/system/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/TextLines.h"
#include "engine/base/Log.h"
#include "engine/system/Files.h"
#include "engine/system/JsonField.h"

namespace engine {
namespace {

// "line 41, column 7" for the parser's place in the text: the count of bytes read, the offending one last, so one
// past the end where the text stopped short. Lines are those an editor shows (TextLines), a line's end belonging to
// it, and columns count characters, not the bytes of UTF-8, from 1.
std::string PlaceInText(std::string_view text, std::size_t position) {
    std::size_t at = std::min(position == 0 ? 0 : position - 1, text.size());
    TextLines lines(text);
    int line = 1;
    std::size_t start = std::min(lines.Offset(), at);
    while (const auto read = lines.Next()) {
        start = read->text.data() - text.data();
        const std::size_t end = start + read->text.size();
        // A line without a line end is the last, and the end of the text is on it.
        if (at < lines.Offset() || lines.Offset() == end) {
            line = read->number;
            // The line's end is in the column after its last character.
            at = std::clamp(at, start, end);
            break;
        }
        // Past the last line end, the place is on the empty line that an editor shows after it.
        line = read->number + 1;
        start = lines.Offset();
    }
    // A byte that continues a character is in that character's column.
    const auto continues = [&](std::size_t i) {
        return i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
    };
    std::size_t column = 1;
    for (std::size_t i = start + 1; i <= at; ++i) {
        if (!continues(i)) ++column;
    }
    return fmt::format("line {}, column {}", line, column);
}

// Builds the document from the parser's events. The parser itself keeps its own stack, so nothing here recurses.
class Builder {
public:
    Builder(std::string_view text, const JsonLimits& limits) : text(text), limits(limits) {}

    Json TakeResult() { return std::move(result); }
    const std::string& Failure() const { return failure; }

    bool null() { return Put(Json()); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const std::string&) {
        if (!std::isfinite(value)) return TooLarge();
        return Put(value);
    }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(Json::binary_t&) { return Fail("binary data"); }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_array() { return Close(); }

    bool key(std::string& name) {
        Level& level = open.back();
        auto& members = level.value->get_ref<Json::object_t&>();
        Json::object_t::Container& list = members;
        const std::string* twice = nullptr;
        if (!level.index.empty() || list.size() >= IndexedFrom) {
            if (level.index.empty()) {
                for (std::size_t at = 0; at < list.size(); ++at) level.index.emplace(list[at].first, at);
            }
            const auto [found, added] = level.index.emplace(name, list.size());
            if (!added) twice = &list[found->second].first;
        } else if (const auto found = std::ranges::find(list, name, [](const auto& m) { return m.first; });
                   found != list.end()) {
            twice = &found->first;
        }
        if (twice) {
            // Which of the two an author meant cannot be told, and a reader that took one would hide the other.
            level.key = twice;
            return Fail(Where("is written twice", "written twice"));
        }
        auto& member = list.emplace_back(std::move(name), Json());
        level.slot = &member.second;
        level.key = &member.first;
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) {
        // A number past what a double holds is written as JSON should be, and too large; the library tells it
        // by its own number for it.
        constexpr int NumberTooLarge = 406;
        if (error.id == NumberTooLarge) return TooLarge();
        // The library's own message quotes the text; only the place is passed on, as an editor shows it.
        if (failure.empty()) failure = fmt::format("not valid JSON at {}", PlaceInText(text, position));
        return false;
    }

private:
    // Below this many members a repeated name is looked for one by one.
    static constexpr std::size_t IndexedFrom = 16;

    struct Level {
        Json* value;
        Json* slot = nullptr;              // where an object's next member goes, set by its name
        const std::string* key = nullptr;  // that member's name
        std::unordered_map<std::string, std::size_t> index;
    };

    bool TooLarge() {
        return Fail(Where("is a number too large, past 1.8e308", "a number too large, past 1.8e308"));
    }

    bool Fail(std::string why) {
        if (failure.empty()) failure = std::move(why);
        return false;
    }

    // The path of the value about to be placed, as a refusal names it: "deep[0][0]", "playerInfo.Gem". Each open
    // container but the last holds its open child last.
    std::string Path() const {
        std::string path;
        for (std::size_t i = 0; i < open.size(); ++i) {
            const Level& level = open[i];
            if (level.value->is_array()) {
                const std::size_t size = level.value->size();
                path += fmt::format("[{}]", i + 1 < open.size() ? size - 1 : size);
            } else if (level.key) {
                path = JoinedPath(path, *level.key);
            }
        }
        return path;
    }

    // "{path} {what}" where the value has a path, else `otherwise`.
    std::string Where(std::string_view what, std::string_view otherwise) const {
        // A path through many levels of long names is cut to its start, so that the line stays one to read.
        constexpr std::size_t LongestPath = 120;
        std::string path = Path();
        if (path.size() > LongestPath) path = std::string(Log::Cut(path, LongestPath)) + "...";
        return path.empty() ? std::string(otherwise) : fmt::format("{} {}", path, what);
    }

    Json* Place(Json&& value) {
        if (open.empty()) {
            result = std::move(value);
            return &result;
        }
        Level& level = open.back();
        if (level.value->is_array()) {
            auto& items = level.value->get_ref<Json::array_t&>();
            items.push_back(std::move(value));
            return &items.back();
        }
        *level.slot = std::move(value);
        return level.slot;
    }

    bool Put(Json&& value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Json&& container) {
        if (static_cast<int>(open.size()) >= limits.depth) {
            const std::string deeper = fmt::format("nested deeper than {} levels", limits.depth);
            return Fail(Where("is " + deeper, deeper));
        }
        open.push_back({Place(std::move(container))});
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    std::string_view text;
    JsonLimits limits;
    Json result;
    std::vector<Level> open;
    std::string failure;
};

}  // namespace

Json ReadJson(std::string_view text, const JsonLimits& limits) {
    if (text.size() > limits.bytes) throw JsonError(fmt::format("longer than {} bytes", limits.bytes));
    if (const auto other = OtherEncoding(text)) throw JsonError(*other);
    Builder builder(text, limits);
    bool read = false;
    try {
        read = Json::sax_parse(text, &builder);
    } catch (const Json::exception&) {
        // The parser reports through the builder; anything else it throws is a text it could not take.
    }
    if (!read) throw JsonError(builder.Failure().empty() ? "not valid JSON" : builder.Failure());
    return builder.TakeResult();
}

std::optional<std::int64_t> WholeNumber(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (std::in_range<std::int64_t>(number)) return static_cast<std::int64_t>(number);
        return std::nullopt;
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    return std::nullopt;
}

Json ReadJsonFile(const std::filesystem::path& file, const JsonLimits& limits) {
    const std::string text = Files::Read(file, limits.bytes);
    try {
        return ReadJson(text, limits);
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace engine
