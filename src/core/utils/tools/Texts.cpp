/*
 * Converts numbers, times and colours to and from text, and has the helpers for cutting and
 * replacing in strings. The functions keep no state between calls; GetProportion alone reads a
 * design table, which must be loaded by then.
 */
#include <map>

#include "core/utils/Tools.h"
#include "data/tables/Tables.h"
#include "data/tables/TavoObjectMgr.h"
#include "engine/crypto/Crypto.h"

namespace game::Tools {
namespace {

constexpr const char* Digits = "0123456789";

std::string InHundredths(std::int64_t number, std::int64_t unit) {
    // The integer division does the cutting before any fraction appears: 1999 with a unit of 1000
    // gives 199, then 1.99.
    return fmt::format("{}", number / (unit / 100) / 100.0);
}

}  // namespace

std::string GenerateMD5(const std::string& text) {
    return crypto::Md5Hex(text);
}

std::string AesEncrypt(const std::string& text, const std::string& key) {
    return text.empty() ? "" : crypto::ToBase64(crypto::Encrypt(crypto::AesFor(key), text, key));
}

std::string TimestampToString(std::int64_t seconds) {
    // The minutes wrap at 60 because the hours are put in front separately: 3725 seconds give
    // "02:05" and then "01:02:05".
    const std::string underAnHour = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    return seconds < 3600 ? underAnHour : fmt::format("{:02}:{}", seconds / 3600, underAnHour);
}

std::array<std::string, 2> TimestampToArray(std::int64_t seconds) {
    // Here the minutes do not wrap, so 3725 seconds give "62" and "05".
    return {fmt::format("{:02}", seconds / 60), fmt::format("{:02}", seconds % 60)};
}

int GetProportion(std::int64_t lifeTime) {
    constexpr int BeyondTheTable = 99;
    for (const Proportion::Row* row : TavoObjectMgr::GetObject<Proportion>()->GetRows()) {
        // The first row with a later Time wins, so the result depends on rows in rising order of
        // Time. A lifeTime equal to a row's Time moves on to the next row.
        if (row->Time > lifeTime) return row->Proportions;
    }
    return BeyondTheTable;
}

std::int64_t TimeToMilliseconds(DateTime date) {
    return date.time_since_epoch().count();
}

std::string ShortInt(std::int64_t number) {
    constexpr std::int64_t Thousand = 1000, Million = 1000000;
    // Both limits belong to the smaller unit: 1000 stays "1000" and 1000000 becomes "1000K".
    // Negative numbers are written in full.
    if (number <= Thousand) return std::to_string(number);
    return number <= Million ? InHundredths(number, Thousand) + "K" : InHundredths(number, Million) + "M";
}

std::string LongInt(std::int64_t number) {
    if (number <= 0) return "";
    // Each call splits off the last three digits: 1234567 goes through "1" and "1,234" to
    // "1,234,567". The padding keeps zeros, as in "1,005".
    return number < 1000 ? std::to_string(number) : fmt::format("{},{:03}", LongInt(number / 1000), number % 1000);
}

float Round(float value, int digits) {
    const float shift = std::pow(10.0f, digits);
    // Floor after adding a half sends halves up for negative values too: -2.5 becomes -2 with 0
    // digits.
    return std::floor(value * shift + 0.5f) / shift;
}

float SetFloat2(double number) {
    // Dividing by 100 first leaves two decimals after the cut: 123456 gives 1234 and then 12.34.
    return std::trunc(number / 100) / 100;
}

int ExtractNum(const std::string& text) {
    const std::size_t first = text.find_first_of(Digits);
    if (first == std::string::npos) throw std::invalid_argument("no number in " + text);
    // stoi stops at the first character that is no digit, and throws when the number does not fit
    // an int. A minus sign before the digits is ignored.
    return std::stoi(text.substr(first));
}

Color GetColor(const std::string& text) {
    static const std::map<std::string, std::string> named{
        {"black", "#000"},    {"white", "#fff"},   {"red", "#f00"},       {"lime", "#0f0"},      {"blue", "#00f"},
        {"yellow", "#ff0"},   {"cyan", "#0ff"},    {"aqua", "#0ff"},      {"magenta", "#f0f"},   {"fuchsia", "#f0f"},
        {"green", "#008000"}, {"grey", "#808080"}, {"gray", "#808080"},   {"silver", "#c0c0c0"}, {"maroon", "#800000"},
        {"olive", "#808000"}, {"navy", "#000080"}, {"purple", "#800080"}, {"teal", "#008080"},   {"orange", "#ffa500"},
        {"brown", "#a52a2a"}};
    // Names must match in lower case; their values start with '#', so this goes one call deep.
    if (named.contains(text)) return GetColor(named.at(text));
    if (!text.starts_with('#') || text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) return {};
    std::string hex;
    // A size of up to 5, counting the '#', means the short form, whose digits are doubled: "#f80"
    // becomes "ff8800", and "ff" is added for full opacity. Other lengths fail the check for 8
    // digits.
    for (const char digit : text.substr(1)) hex.append(text.size() <= 5 ? 2 : 1, digit);
    if (hex.size() == 6) hex += "ff";
    if (hex.size() != 8) return {};
    const std::uint32_t rgba = std::stoul(hex, nullptr, 16);
    // The low byte is the alpha; the shift leaves red, green and blue.
    return Color::Hex(rgba >> 8, (rgba & 255) / 255.0f);
}

Color GetColor(const std::string& text, float alpha) {
    return GetColor(text).WithAlpha(alpha);
}

std::vector<std::string> Split(const std::string& text, char separator) {
    // Starting with one piece means that a text without separators comes back whole, and "a,,b"
    // gives "a", "" and "b".
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so replacing "a" with "aa" ends. An empty
    // `from` would match everywhere and is therefore skipped.
    for (std::size_t at = 0; !from.empty() && (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace game::Tools
