/*
 * Describes one bundle, which counts as downloadable once SetUrl or CombineUrl has given it an
 * address.
 */
#pragma once

#include <cstdint>
#include <string>

namespace game::AssetBundles {

// One bundle to fetch.
struct UpdateBundle {
    bool couldDownload() const { return !url.empty(); }
    void SetUrl(std::string address) { url = std::move(address); }
    // Needs bundleName set first; a later change of name leaves url as it was.
    void CombineUrl(const std::string& root) { url = root + "/" + bundleName; }
    void EnableCheck(bool enable) { enableCheck = enable; }

    std::string bundleName;
    std::string md5;
    std::int64_t bundleSize = 0;
    bool compressed = false;
    std::string url;
    bool enableCheck = true;
};

}  // namespace game::AssetBundles
