#pragma once

#include <deque>
#include <thread>

#include "core/bundles/BundleDownloadRequest.h"
#include "core/singletons/MonoSingleton.h"

namespace game {

// Downloads a batch of bundles into the external asset folder, one at a time. A bundle that does not verify is
// fetched again; any other failure pauses the batch until ResetCurrentRequest. A file is replaced only by a whole one.
class BundleDownloadManager : public MonoSingleton<BundleDownloadManager> {
public:
    using Request = AssetBundles::BundleDownloadRequest;
    using OnError = Callback<Request&>;
    enum class Status { Idle = 0, Downloading = 1, Writing = 2, CheckNext = 3, Pause = 4, UnknowError = 5 };

    // False for an empty list, and while a batch is running or paused.
    static bool DownloadBundles(const std::vector<AssetBundles::UpdateBundle>& bundles, Callback<> onFinish,
                                Callback<float> onProgress = {});
    static bool DownloadBundle(const AssetBundles::UpdateBundle& bundle, Callback<> onFinish,
                               Callback<float> onProgress = {});
    static void AddDownloadErrorHandler(OnError handler) { Instance().onDownloadErrorCB.Add(std::move(handler)); }
    static void ClearDownloadErrorHandler() { Instance().onDownloadErrorCB.Clear(); }
    static bool ResetCurrentRequest();
    static void CancleDownload();

    bool isDownloading() const { return currentStatus != Status::Idle && currentStatus != Status::UnknowError; }
    std::int64_t downloadbytes() const { return _lastFinishDownBytes + _curDownBytes; }
    // Bytes a second.
    float downloadSpeed() const { return isDownloading() ? downloadbytes() / _downloadTime : 0; }

    Status currentStatus = Status::Idle;
    Request::Ref currentRequest;
    float downloadProgress = 0;
    std::int64_t totalbytes = 0;
    int currentStep = 0;
    int totalStep = 1;

private:
    static constexpr float NoTimeYet = 0.001f;

    void OnUpdate() override;
    void OnDestroy() override { DropWrite(); }

    void BeginNext();
    void Poll();
    void Fail();
    void Store();
    void onWriteFile(const std::string& failure);
    // Waits for the write under way, whose completion then never comes.
    void DropWrite();

    std::deque<Request::Ref> reqQueue;
    std::int64_t _lastFinishDownBytes = 0;
    std::int64_t _curDownBytes = 0;
    float _downloadTime = NoTimeYet;
    Callback<float> onProgressCB;
    Callback<> onFinishCB;
    Signal<Request&> onDownloadErrorCB;
    std::unique_ptr<Tracked> curFile;  // Owns the completion of the write under way.
    std::jthread writer;
};

}  // namespace game
