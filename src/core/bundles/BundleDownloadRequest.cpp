#include "core/bundles/BundleDownloadRequest.h"

#include "core/bundles/BundleInfo.h"
#include "core/bundles/PathHelper.h"
#include "core/bundles/Setting.h"
#include "core/bundles/Utils.h"
#include "engine/http/HttpClient.h"

namespace game::AssetBundles {

BundleDownloadRequest::Ref BundleDownloadRequest::CreateRequest(std::string name, std::string md5, std::string url,
                                                                std::int64_t size, bool check, bool decompress) {
    auto request = std::make_shared<BundleDownloadRequest>();
    request->bundleName = std::move(name);
    request->bundleMD5 = std::move(md5);
    request->url = std::move(url);
    request->bundleSize = size;
    request->enableCheck = check;
    request->needDecompress = decompress;
    return request;
}

BundleDownloadRequest::Ref BundleDownloadRequest::CreateRequest(const UpdateBundle& bundle) {
    return CreateRequest(bundle.bundleName, bundle.md5, bundle.url, bundle.bundleSize, bundle.enableCheck,
                         bundle.compressed);
}

void BundleDownloadRequest::BeginDownload() {
    decompressError.clear();
    disposedError.clear();
    isTimeOut = false;
    _timeOutCounter = 0;
    webRequest = Service<HttpClient>().Start({.url = url, .useTimeOuts = false, .replyLimit = LongestDownload()});
    beginDownloadTime = Time::UtcNow();
    Log::Info("开始下载: " + Log::Excerpt(bundleName) + "\n" + Log::Excerpt(url));
}

std::size_t BundleDownloadRequest::LongestDownload() const {
    if (bundleSize > 0) return bundleSize + ListedSizeSlack;
    return bundleName == EASY_DEFINE::BUNDLE_INFO_FILE ? BundleInfo::LongestFile : LongestUnlistedBundle;
}

void BundleDownloadRequest::Reset() {
    Dispose();
    BeginDownload();
}

void BundleDownloadRequest::Dispose() {
    // An error handler may cancel the batch, and so dispose of the request, before it asks why the request failed.
    if (isError()) disposedError = error();
    if (const auto transfer = std::exchange(webRequest, nullptr)) transfer->Abort();
}

bool BundleDownloadRequest::Check() {
    if (!enableCheck) return true;
    const std::string_view bytes = data().value_or("");
    if (Setting::Current().bundleCheckMode == Setting::BundleCheckMode::FILE_LENGTH) {
        return std::ssize(bytes) == bundleSize;
    }
    currentMD5 = Utils::GetMD5(bytes);
    return currentMD5 == bundleMD5;
}

bool BundleDownloadRequest::isDone() {
    if (!webRequest) return false;
    if (const double now = Time::RealSinceStart(); now - _lastCalSpeedTime >= calculateFrequence) {
        const std::int64_t bytes = downloadSize();
        _timeOutCounter =
            std::exchange(_lastCacheDownloadBytes, bytes) != bytes ? 0 : _timeOutCounter + calculateFrequence;
        if (_timeOutCounter >= Setting::Current().RequestTimeOut) isTimeOut = true;
        _lastCalSpeedTime = now;
    }
    return webRequest->IsDone();
}

bool BundleDownloadRequest::TransferFailed() const {
    return webRequest && webRequest->IsDone() && !webRequest->Response().Succeeded();
}

bool BundleDownloadRequest::isError() const {
    return isTimeOut || !decompressError.empty() || TransferFailed() || !disposedError.empty();
}

std::string BundleDownloadRequest::error() const {
    if (isTimeOut) return "Request Time Out";
    if (!decompressError.empty()) return decompressError;
    if (!webRequest) return disposedError.empty() ? "Null Web Request" : disposedError;
    return TransferFailed() ? webRequest->Response().error : "";
}

float BundleDownloadRequest::progress() const {
    return webRequest ? webRequest->Progress() : 0;
}

std::int64_t BundleDownloadRequest::downloadSize() const {
    return webRequest ? webRequest->DownloadedBytes() : 0;
}

std::optional<std::string_view> BundleDownloadRequest::data() const {
    if (!webRequest || !webRequest->IsDone()) return std::nullopt;
    return webRequest->Response().body;
}

}  // namespace game::AssetBundles
