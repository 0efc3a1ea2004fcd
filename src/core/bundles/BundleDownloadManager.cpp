#include "core/bundles/BundleDownloadManager.h"

#include "core/bundles/PathHelper.h"
#include "engine/base/Frame.h"
#include "engine/system/Files.h"

namespace game {

using namespace AssetBundles;

bool BundleDownloadManager::DownloadBundles(const std::vector<UpdateBundle>& bundles, Callback<> onFinish,
                                            Callback<float> onProgress) {
    BundleDownloadManager& self = Instance();
    if (self.isDownloading()) return false;
    self._curDownBytes = self._lastFinishDownBytes = self.totalbytes = 0;
    self._downloadTime = NoTimeYet;
    self.reqQueue.clear();
    for (const UpdateBundle& bundle : bundles) {
        self.totalbytes += bundle.bundleSize;
        self.reqQueue.push_back(Request::CreateRequest(bundle));
    }
    self.totalStep = std::ssize(bundles);
    if (bundles.empty()) return false;

    self.onFinishCB = std::move(onFinish);
    self.onProgressCB = std::move(onProgress);
    self.BeginNext();
    return true;
}

bool BundleDownloadManager::DownloadBundle(const UpdateBundle& bundle, Callback<> onFinish,
                                           Callback<float> onProgress) {
    return DownloadBundles({bundle}, std::move(onFinish), std::move(onProgress));
}

bool BundleDownloadManager::ResetCurrentRequest() {
    BundleDownloadManager& self = Instance();
    if (!self.currentRequest) return false;
    if (self.currentStatus == Status::Writing) self._lastFinishDownBytes -= self.currentRequest->downloadSize();
    self.DropWrite();
    self.currentRequest->Reset();
    self.currentStatus = Status::Downloading;
    return true;
}

void BundleDownloadManager::CancleDownload() {
    BundleDownloadManager& self = Instance();
    self.currentStatus = Status::Idle;
    self.reqQueue.clear();
    self.totalbytes = self._lastFinishDownBytes = self._curDownBytes = 0;
    self.downloadProgress = 0;
    self.totalStep = 1;
    self.currentStep = 0;
    self.DropWrite();
    if (const auto request = std::exchange(self.currentRequest, nullptr)) request->Dispose();
}

void BundleDownloadManager::OnUpdate() {
    if (currentStatus == Status::CheckNext) {
        if (reqQueue.empty()) {
            currentStatus = Status::Idle;
            return Guarded("a download's finish", onFinishCB);
        }
        ++currentStep;
        BeginNext();
    }
    if (currentStatus == Status::Downloading && currentRequest) Poll();
}

void BundleDownloadManager::BeginNext() {
    currentStatus = Status::Downloading;
    currentRequest = std::move(reqQueue.front());
    reqQueue.pop_front();
    currentRequest->BeginDownload();
}

void BundleDownloadManager::Poll() {
    // Asked first: the transfer ends on another thread, and must not fail between the two questions.
    const bool done = currentRequest->isDone();
    if (currentRequest->isError()) return Fail();

    if (done && !currentRequest->Check()) {
        Log::Error(fmt::format("{} 下载出错，文件内容不一致。 local_md5:{},remote_md5:{}",
                               Log::Excerpt(currentRequest->bundleName), currentRequest->currentMD5,
                               Log::Excerpt(currentRequest->bundleMD5)));
        return currentRequest->Reset();
    }
    _downloadTime += Time::Delta();
    if (done) return Store();

    _curDownBytes = currentRequest->downloadSize();
    downloadProgress = totalbytes > 0 ? static_cast<float>(downloadbytes()) / totalbytes : 0;
    Guarded("a download's progress", [&] { onProgressCB(downloadProgress); });
}

void BundleDownloadManager::Fail() {
    // A handler may cancel the batch, and with it the request.
    const Request::Ref request = currentRequest;
    Log::Error(fmt::format("{} DownLoad Error ,code = {},url = {}", Log::Excerpt(request->bundleName), request->error(),
                           Log::Excerpt(request->url)));
    currentStatus = Status::Pause;
    Guarded("a download's error handler", [&] { onDownloadErrorCB(*request); });
}

void BundleDownloadManager::Store() {
    const std::string& name = currentRequest->bundleName;
    std::filesystem::path file;
    try {
        file = PathHelper::ExternalFile(name);
        if (currentRequest->needDecompress) throw std::runtime_error("compressed bundles cannot be unpacked");
    } catch (const std::exception& refusal) {
        currentRequest->SetDecompressError(refusal.what());
        return Fail();
    }

    _lastFinishDownBytes += currentRequest->downloadSize();
    _curDownBytes = 0;
    Log::Info("完成下载: " + Log::Excerpt(name));
    currentStatus = Status::Writing;
    curFile = std::make_unique<Tracked>();
    writer = std::jthread([this, file, bytes = std::string(*currentRequest->data()), owner = Owner(curFile.get()),
                           work = BeginBackgroundWork()] {
        std::string failure;
        try {
            Files::Write(file, bytes);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        Frame::Post({owner, [this, failure] { onWriteFile(failure); }});
    });
    Log::Info("开始写入文件 : " + Log::Excerpt(name) + "\n at " + Log::Excerpt(file.string()));
}

void BundleDownloadManager::onWriteFile(const std::string& failure) {
    DropWrite();
    if (!failure.empty()) {
        _lastFinishDownBytes -= currentRequest->downloadSize();
        currentRequest->SetDecompressError(failure);
        return Fail();
    }
    Log::Info("完成写入文件 : " + Log::Excerpt(currentRequest->bundleName));
    std::exchange(currentRequest, nullptr)->Dispose();
    currentStatus = Status::CheckNext;
}

void BundleDownloadManager::DropWrite() {
    if (writer.joinable()) writer.join();
    curFile.reset();
}

}  // namespace game
