#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string_view>

#include "core/bundles/UpdateBundle.h"

namespace engine {
class HttpTransfer;
}

namespace game::AssetBundles {

// One download into memory. It fails when it stands still for too long, however long it has been running, and when
// the server sends more than the bundle may hold.
class BundleDownloadRequest {
public:
    using Ref = std::shared_ptr<BundleDownloadRequest>;

    static Ref CreateRequest(std::string name, std::string md5, std::string url, std::int64_t size, bool check,
                             bool decompress);
    static Ref CreateRequest(const UpdateBundle& bundle);
    ~BundleDownloadRequest() { Dispose(); }

    void BeginDownload();
    void Reset();
    void Dispose();
    // Whether the data is what was expected, by the check mode.
    bool Check();
    // Fails the request from outside: its data could not be put in place.
    void SetDecompressError(std::string text) { decompressError = std::move(text); }

    // Ask every frame: this also watches for a stall.
    bool isDone();
    bool isError() const;
    std::string error() const;
    float progress() const;
    std::int64_t downloadSize() const;
    // None until it is done.
    std::optional<std::string_view> data() const;
    // What the server may send: about the listed size, or without one as much as such a file may be.
    std::size_t LongestDownload() const;

    std::string bundleName;
    std::string bundleMD5;
    std::string url;
    std::int64_t bundleSize = 0;
    bool enableCheck = true;
    bool needDecompress = false;
    float calculateFrequence = 1;
    bool isTimeOut = false;
    std::string decompressError;
    std::chrono::system_clock::time_point beginDownloadTime;
    std::string currentMD5;

private:
    static constexpr std::size_t LongestUnlistedBundle = 64 << 20;
    // A reply a little longer than listed is taken whole, to fail its check and be fetched again like any other
    // that differs; and a digest that matches still counts where the listed size was a little off. Only a reply
    // that could swell the game is cut off.
    static constexpr std::size_t ListedSizeSlack = 64 << 10;

    bool TransferFailed() const;

    std::shared_ptr<engine::HttpTransfer> webRequest;
    std::int64_t _lastCacheDownloadBytes = 0;
    double _lastCalSpeedTime = 0;
    float _timeOutCounter = 0;
    std::string disposedError;  // why it had failed when its transfer was dropped
};

}  // namespace game::AssetBundles
