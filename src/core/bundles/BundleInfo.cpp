#include "core/bundles/BundleInfo.h"

#include <algorithm>
#include <stdexcept>

#include "core/bundles/Utils.h"

namespace game::AssetBundles {
namespace {

std::vector<std::string> AtLeastTwoFields(std::string_view line) {
    std::vector<std::string> fields = Utils::Split(line, ':');
    if (fields.size() < 2) throw std::runtime_error("malformed line in a version file: " + std::string(line));
    return fields;
}

}  // namespace

void BundleInfo::LoadBundleInfo(std::string_view text) {
    update_bundles.clear();
    const std::vector<std::string> lines = Utils::LinesAfterTitle(text);
    if (lines.empty()) throw std::runtime_error("a version file without a version");
    buildVersion = AtLeastTwoFields(lines.front())[1];
    for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
        if (line->starts_with('/')) continue;
        line->starts_with('#') ? ReadHeader(*line) : ReadEntry(*line);
    }
}

void BundleInfo::ReadHeader(const std::string& line) {
    const std::string key = Utils::Split(line, ':').front();
    if (key == "#total_file_size") totalFileSize = Utils::ParseInteger<std::int64_t>(AtLeastTwoFields(line)[1]);
    if (key == "#total_file_count") totalFileCount = Utils::ParseInteger<int>(AtLeastTwoFields(line)[1]);
    if (key == "#OpenCompress") openCompress = true;
}

void BundleInfo::ReadEntry(std::string_view line) {
    const bool raw = line.starts_with('=');
    const std::vector<std::string> fields = AtLeastTwoFields(line.substr(raw));
    BundleInfoData entry{fields[0], fields[1]};
    if (fields.size() > 2) entry.bundleSize = Utils::ParseInteger<std::int64_t>(fields[2]);
    entry.Compressed = fields.size() > 3 && fields[3] == "Compressed";

    Entries& list = raw ? raw_bundles : update_bundles;
    if (std::ranges::count(list, entry.bundleName, &BundleInfoData::bundleName) == 0) list.push_back(std::move(entry));
}

}  // namespace game::AssetBundles
