#include "core/bundles/BundleInfo.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <stdexcept>

#include "core/bundles/PathHelper.h"
#include "core/bundles/Utils.h"
#include "engine/base/Log.h"
#include "engine/system/JsonField.h"

namespace game::AssetBundles {
namespace {

using engine::Log::Quote;

// The whole numbers from `low` to `high`, as a refusal names them.
std::string WholeNumbers(std::int64_t low, std::int64_t high) {
    if (low == INT64_MIN && high == INT64_MAX) return "a whole number";
    return fmt::format("a whole number from {} to {}", engine::Grouped(low), engine::Grouped(high));
}

// "line 3 is "maps.zip", not a bundle's name and digest joined by ":"".
std::vector<std::string> AtLeastTwoFields(std::string_view line, const std::string& where, std::string_view wanted) {
    std::vector<std::string> fields = Utils::Split(line, ':');
    if (fields.size() < 2) {
        throw std::runtime_error(
            fmt::format("{} is {}, not {} joined by \":\"", where, line.empty() ? "empty" : Quote(line), wanted));
    }
    return fields;
}

// "line 3, the size of "maps.zip", is "12x", not a whole number from 0 to 1,073,741,824".
template <class Integer>
Integer Number(const std::string& text, const std::string& where, std::string_view field, Integer low = INT64_MIN,
               Integer high = INT64_MAX) {
    std::optional<Integer> number;
    try {
        number = Utils::ParseInteger<Integer>(text);
    } catch (const std::runtime_error&) {
        // Refused below, with the field's name.
    }
    if (!number || *number < low || *number > high) {
        throw std::runtime_error(
            fmt::format("{}, {}, is {}, not {}", where, field, Quote(text), WholeNumbers(low, high)));
    }
    return *number;
}

}  // namespace

std::string BundleInfo::RawName(std::string name) {
    constexpr std::string_view Suffix = ".zip";
    for (std::size_t at = 0; (at = name.find(Suffix, at)) != name.npos;) name.erase(at, Suffix.size());
    return name;
}

void BundleInfo::LoadBundleInfo(std::string_view text) {
    update_bundles.clear();
    const std::vector<std::string> lines = Utils::LinesAfterTitle(text);
    if (lines.empty()) throw std::runtime_error("it has no line 2, which holds the build version");
    // Names seen so far, by list, so that a long file reads in linear time.
    std::unordered_set<std::string> updateNames, rawNames;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        const std::string& line = lines[at];
        // The title is line 1.
        const std::string where = fmt::format("line {}", at + 2);
        if (at == 0) {
            buildVersion = AtLeastTwoFields(line, where, "a label and the build version")[1];
        } else if (line.starts_with('#')) {
            ReadHeader(line, where);
        } else if (!line.starts_with('/')) {
            ReadEntry(line, where, updateNames, rawNames);
        }
    }
}

void BundleInfo::ReadHeader(const std::string& line, const std::string& where) {
    const std::string key = Utils::Split(line, ':').front();
    const auto value = [&] { return AtLeastTwoFields(line, where, "a header's key and value")[1]; };
    if (key == "#total_file_size") totalFileSize = Number<std::int64_t>(value(), where, "total_file_size");
    if (key == "#total_file_count") totalFileCount = Number<int>(value(), where, "total_file_count", INT_MIN, INT_MAX);
    if (key == "#OpenCompress") openCompress = true;
}

void BundleInfo::ReadEntry(std::string_view line, const std::string& where,
                           std::unordered_set<std::string>& updateNames, std::unordered_set<std::string>& rawNames) {
    const bool raw = line.starts_with('=');
    const std::vector<std::string> fields = AtLeastTwoFields(line.substr(raw), where, "a bundle's name and digest");
    BundleInfoData entry{fields[0], fields[1]};
    if (fields.size() > 2) {
        entry.bundleSize =
            Number<std::int64_t>(fields[2], where, fmt::format("the size of {}", Quote(fields[0])), 0, LongestBundle);
    }
    entry.Compressed = fields.size() > 3 && fields[3] == "Compressed";

    // Names become paths in the external asset folder, and so does what a compressed one unpacks to.
    const auto refuseName = [&](std::string_view how) {
        throw std::runtime_error(
            fmt::format("{}, the name {}, leaves the asset folder{}", where, Quote(entry.bundleName), how));
    };
    if (!PathHelper::StaysInside(entry.bundleName)) refuseName("");
    if (!raw && !PathHelper::StaysInside(RawName(entry.bundleName))) refuseName(" once unpacked");

    if ((raw ? rawNames : updateNames).insert(entry.bundleName).second)
        (raw ? raw_bundles : update_bundles).push_back(std::move(entry));
}

}  // namespace game::AssetBundles
