/*
 * Gives the updater its text parsing, digests, version order and size labels. Split is the base
 * for both lists and versions, and ParseInteger is the strict number reader behind versions and
 * "F" formats. Malformed versions and numbers are reported by exceptions.
 */
#include "core/bundles/Utils.h"

#include <fmt/format.h>

#include <charconv>
#include <tuple>

#include "engine/base/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/system/Files.h"

namespace game::AssetBundles::Utils {
namespace {

std::string FormatNumber(float number, std::string_view format) {
    // `always` counts the decimals that must stay, `most` those printed at first. "0.0#" gives 1
    // and 2, so 1.5 prints as "1.50" and is trimmed to "1.5", while 2 stops at "2.0".
    int always = 0, most = 0;
    if (format.starts_with('F') || format.starts_with('f')) {
        always = most = format.size() > 1 ? ParseInteger<int>(format.substr(1)) : 2;
    } else if (const std::size_t point = format.find('.'); point != format.npos) {
        always = std::count(format.begin() + point, format.end(), '0');
        most = format.size() - point - 1;
    }
    std::string text = fmt::format("{:.{}f}", number, most);
    // Only decimals are trimmed: with "0" both counts are 0, so "10" keeps its zero. With "0.##",
    // 2 goes from "2.00" to "2.", and the next line drops the point.
    for (; most > always && text.ends_with('0'); --most) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    return text;
}

}  // namespace

std::string GetMD5(std::string_view bytes) {
    std::string text;
    if (bytes.empty()) return text;
    // Byte 0x0a becomes "a", not "0a", so the text can be shorter than 32 characters. It matches
    // only digests written the same way.
    for (const unsigned char byte : engine::crypto::Md5(bytes)) text += fmt::format("{:x}", byte);
    return text;
}

std::string GetFileMD5(const std::filesystem::path& file) {
    return GetMD5(engine::Files::Read(file));
}

std::int64_t GetFileSize(const std::filesystem::path& file) {
    return std::filesystem::exists(file) ? std::filesystem::file_size(file) : 0;
}

std::string FormatBytesUnit(float bytes, std::string_view format) {
    constexpr float Step = 1024;
    if (bytes < Step) return FormatNumber(bytes, "0") + "B";
    for (const char* unit : {"KB", "MB"}) {
        // The division happens in the test, so 1536 becomes 1.5 and prints as "1.50KB" with
        // "0.00". A value that leaves the loop is in megabytes and needs one more division.
        if ((bytes /= Step) < Step) return FormatNumber(bytes, format) + unit;
    }
    return FormatNumber(bytes / Step, format) + "GB";
}

VersionStruct VersionStruct::From(std::string_view text) {
    const auto halves = Split(text, '_');
    // front() is valid even for empty text, because Split returns at least one field.
    const auto parts = Split(halves.front(), '.');
    try {
        if (halves.size() == 2 && parts.size() == 3) {
            return {ParseInteger<int>(parts[0]), ParseInteger<int>(parts[1]), ParseInteger<int>(parts[2]),
                    ParseInteger<int>(halves[1])};
        }
    } catch (const std::runtime_error&) {
        // A part that is no number: refused below, as a whole.
    }
    throw std::runtime_error(fmt::format("{} is not a version such as 1.4.0_12", engine::Log::Quote(text)));
}

// The first part that differs decides: 2.0.0_0 is newer than 1.5.0_0, although its second part is smaller.
bool VersionStruct::LessThan(const VersionStruct& other) const {
    // Parts compare as numbers, so 1.4.0_9 is less than 1.4.0_12. Equal versions give false.
    return std::tie(v1, v2, v3, build) < std::tie(other.v1, other.v2, other.v3, other.build);
}

bool VersionLessThan(std::string_view a, std::string_view b) {
    return VersionStruct::From(a).LessThan(VersionStruct::From(b));
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Empty fields are kept: "a::b" gives "a", "" and "b".
    std::vector<std::string> fields(1);
    for (const char letter : text) {
        if (letter == separator) {
            fields.emplace_back();
        } else {
            fields.back() += letter;
        }
    }
    return fields;
}

std::vector<std::string> LinesAfterTitle(std::string_view text) {
    // Only one final newline is dropped, so that it doesn't produce an empty last line.
    if (text.ends_with('\n')) text.remove_suffix(1);
    std::vector<std::string> lines = Split(text, '\n');
    lines.erase(lines.begin());
    for (std::string& line : lines) {
        if (line.ends_with('\r')) line.pop_back();
    }
    return lines;
}

template <class Integer>
Integer ParseInteger(std::string_view text) {
    Integer number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The check on `end` refuses "12a", where from_chars stops early without an error. Empty text
    // and overflow set `error`.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::runtime_error(fmt::format("\"{}\" is no whole number", engine::Log::Excerpt(text)));
    }
    return number;
}

// The template's body is in this source file, so other files can link only against the types
// instantiated here.
template int ParseInteger(std::string_view);
template std::int64_t ParseInteger(std::string_view);

}  // namespace game::AssetBundles::Utils
