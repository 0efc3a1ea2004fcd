#include "core/bundles/BundleInfo.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/bundles/PathHelper.h"
#include "core/bundles/Utils.h"
#include "engine/base/Log.h"

namespace game::AssetBundles {
namespace {

std::vector<std::string> AtLeastTwoFields(std::string_view line) {
    std::vector<std::string> fields = Utils::Split(line, ':');
    if (fields.size() < 2) throw std::invalid_argument("malformed");
    return fields;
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
    if (lines.empty()) throw std::runtime_error("a version file without a version");
    // Names seen so far, by list, so that a long file reads in linear time.
    std::unordered_set<std::string> updateNames, rawNames;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        const std::string& line = lines[at];
        try {
            if (at == 0) {
                buildVersion = AtLeastTwoFields(line)[1];
            } else if (line.starts_with('#')) {
                ReadHeader(line);
            } else if (!line.starts_with('/')) {
                ReadEntry(line, updateNames, rawNames);
            }
        } catch (const std::exception& why) {
            // The title is line 1. A damaged line may be very long, or not text.
            throw std::runtime_error(
                fmt::format("line {} of a version file ({}): {}", at + 2, engine::Log::Excerpt(line), why.what()));
        }
    }
}

void BundleInfo::ReadHeader(const std::string& line) {
    const std::string key = Utils::Split(line, ':').front();
    if (key == "#total_file_size") totalFileSize = Utils::ParseInteger<std::int64_t>(AtLeastTwoFields(line)[1]);
    if (key == "#total_file_count") totalFileCount = Utils::ParseInteger<int>(AtLeastTwoFields(line)[1]);
    if (key == "#OpenCompress") openCompress = true;
}

void BundleInfo::ReadEntry(std::string_view line, std::unordered_set<std::string>& updateNames,
                           std::unordered_set<std::string>& rawNames) {
    const bool raw = line.starts_with('=');
    const std::vector<std::string> fields = AtLeastTwoFields(line.substr(raw));
    BundleInfoData entry{fields[0], fields[1]};
    if (fields.size() > 2) entry.bundleSize = Utils::ParseInteger<std::int64_t>(fields[2]);
    entry.Compressed = fields.size() > 3 && fields[3] == "Compressed";

    // Names become paths in the external asset folder, and so does what a compressed one unpacks to.
    if (!PathHelper::StaysInside(entry.bundleName) || (!raw && !PathHelper::StaysInside(RawName(entry.bundleName))))
        throw std::invalid_argument("the name leaves the asset folder");
    if (entry.bundleSize < 0 || entry.bundleSize > LongestBundle)
        throw std::invalid_argument(fmt::format("a size outside 0 to {}", LongestBundle));

    if ((raw ? rawNames : updateNames).insert(entry.bundleName).second)
        (raw ? raw_bundles : update_bundles).push_back(std::move(entry));
}

}  // namespace game::AssetBundles
