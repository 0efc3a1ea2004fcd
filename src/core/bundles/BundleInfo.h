#pragma once

#include <cstdint>
#include <string>
#include <string_view>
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

    // Throws when any line is malformed.
    void LoadBundleInfo(std::string_view text);

    std::string buildVersion = "0.0.1_0";
    Entries update_bundles;
    // What the compressed bundles unpack to.
    Entries raw_bundles;
    std::int64_t totalFileSize = 0;
    int totalFileCount = 0;
    bool openCompress = false;

private:
    void ReadHeader(const std::string& line);
    void ReadEntry(std::string_view line);
};

}  // namespace game::AssetBundles
