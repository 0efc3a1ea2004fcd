#pragma once

#include <optional>

#include "core/bundles/BundleDownloadManager.h"
#include "core/bundles/BundleInfo.h"
#include "core/singletons/Singleton.h"

namespace game::AssetBundles {

enum class BundleCheckResult { Succeed = 0, DownloadError = 1, OtherError = 2 };

// The updater: compares the external asset folder with the shipped list of bundles or with a server's, and has what
// is missing or different downloaded. The first access loads the lists. The game itself never starts it.
class BundleCheck : public CommonFramework::Singleton<BundleCheck> {
public:
    using OnChecked = Callback<BundleCheckResult>;
    using Bundles = std::vector<UpdateBundle>;

    void Init() override;

    static bool VerifyIntegrity() { return GetUpdateListByLocal().empty(); }
    // True when downloads were started.
    static bool CheckUpdateFromLocal(Callback<> onUpdateFinish, Callback<float> onProgress = {});
    static void CheckUpdateFromRemote(const std::string& version, OnChecked onCheckFinish, Callback<> onUpdateFinish,
                                      Callback<float> onProgress = {});
    // For the version of the local list.
    static void CheckUpdateFromRemote(OnChecked onCheckFinish, Callback<> onUpdateFinish,
                                      Callback<float> onProgress = {});
    static void SetDownloadBundleErrorHandler(BundleDownloadManager::OnError handler);

    // These throw without their list. The bundles of the local one have no address.
    static Bundles GetUpdateListByLocal();
    static Bundles GetUpdateListByRemote();
    static BundleInfo LoadBundleInfo(const std::optional<std::string>& bytes);
    static std::string RemoteUrlBaseVersion(const std::string& version);
    static UpdateBundle CreateDownloadBundle(std::string name, std::string md5, std::int64_t size, bool compressed);

    // While a caller keeps this set, checks do nothing.
    bool inChecking = false;
    // The external list, unless the shipped one is newer.
    std::optional<BundleInfo> localBundleInfo;
    std::optional<BundleInfo> buildBundleInfo;
    std::optional<BundleInfo> remoteBundleInfo;

private:
    void LoadLocalBundleInfo();
    void onDownloadBundleInfo();
    void onDownloadBundleInfoError(BundleDownloadRequest& request);
    void ReportCheck(BundleCheckResult result);
    void ReportUpdateFinished();
    void Download(const Bundles& bundles, Callback<float> onProgress);
    void OnDownloadBundleFinish();

    bool inited = false;
    Callback<> onUpdateFinishCB;
    OnChecked onCheckFinishCB;
    Callback<float> onDownloadProgressCB;
    BundleDownloadManager::OnError onDownloadErrorCB;
};

}  // namespace game::AssetBundles
