#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace game::AssetBundles {

// A version file: the bundles of one build, with their digests and sizes.
//
//     any title
//     version:1.4.0_12
//     #total_file_count:1
//     /a comment
//     maps.zip:3f2a...:1234:Compressed
//     =maps:9b1c...:5678
struct BundleInfo {
    struct BundleInfoData {
        std::string bundleName;
        std::string bundleMD5;
        std::int64_t bundleSize = 0;
        bool Compressed = false;
    };
    // In the file's order; of two entries with one name the first counts.
    using Entries = std::vector<BundleInfoData>;

    // A bundle larger than this could not be held for its download.
    static constexpr std::int64_t LongestBundle = std::int64_t(1) << 30;
    // Some ten thousand entries.
    static constexpr std::size_t LongestFile = 1 << 20;

    // Throws, naming the line and its field, when any line is malformed, holds a size outside 0 to LongestBundle, or
    // a name that would leave the external asset folder, itself or as the raw file it unpacks to. The message quotes
    // at most the start of a field: a damaged line may be very long, or not text.
    void LoadBundleInfo(std::string_view text);
    // What a compressed bundle unpacks to: its name with every ".zip" removed.
    static std::string RawName(std::string name);

    std::string buildVersion = "0.0.1_0";
    Entries update_bundles;
    // What the compressed bundles unpack to.
    Entries raw_bundles;
    std::int64_t totalFileSize = 0;
    int totalFileCount = 0;
    bool openCompress = false;

private:
    // `where` names the line, as "line 3", for a refusal.
    void ReadHeader(const std::string& line, const std::string& where);
    void ReadEntry(std::string_view line, const std::string& where, std::unordered_set<std::string>& updateNames,
                   std::unordered_set<std::string>& rawNames);
};

}  // namespace game::AssetBundles
