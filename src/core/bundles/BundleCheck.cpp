/*
 * Compares lists of bundles with the files on disk and downloads what differs. Init prepares
 * settings and paths and chooses the local list, so it has to run before any check.
 * CheckUpdateFromLocal works from that list alone. CheckUpdateFromRemote first fetches the version
 * file, reads it as the remote list and then downloads the outdated entries. The static functions
 * work on the one Instance, which holds the callbacks between these steps.
 */
#include "core/bundles/BundleCheck.h"

#include <unordered_map>

#include "core/bundles/PathHelper.h"
#include "core/bundles/Setting.h"
#include "core/bundles/Utils.h"
#include "engine/system/Files.h"

namespace game::AssetBundles {
namespace {

namespace fs = std::filesystem;
using Entry = BundleInfo::BundleInfoData;

constexpr const char* NothingToUpdate = "当前无需更新";

// Throws when no list was loaded. onDownloadBundleInfo turns that into a check result, while
// CheckUpdateFromLocal passes it on to its caller.
const BundleInfo& Required(const std::optional<BundleInfo>& list) {
    if (!list) throw std::runtime_error("there is no list of bundles");
    return *list;
}

// A file that cannot even be looked at counts as outdated: its download then fails with the reason.
bool IsOutdated(const Entry& entry) {
    try {
        const fs::path file = PathHelper::ExternalFile(entry.bundleName);
        if (!fs::exists(file)) return true;
        // Only the MD5 reveals a change that keeps the length; in FILE_LENGTH mode such a file
        // counts as current.
        return Setting::Current().bundleCheckMode == Setting::BundleCheckMode::FILE_LENGTH
                   ? Utils::GetFileSize(file) != entry.bundleSize
                   : Utils::GetFileMD5(file) != entry.bundleMD5;
    } catch (const std::exception&) {
        return true;
    }
}

using RawEntries = std::unordered_map<std::string, const Entry*>;

// Checks the raw file that belongs to a compressed bundle. A missing file is outdated; one that
// exists but has no entry in the list is logged and left alone, as there is nothing to compare it
// with.
bool RawFileIsOutdated(const Entry& compressed, const RawEntries& rawEntries) {
    const std::string name = BundleInfo::RawName(compressed.bundleName);
    // This overload reports a failure through the code instead of throwing, and a failed look then
    // counts as a missing file.
    std::error_code unknown;
    if (!fs::exists(PathHelper::ExternalFile(name), unknown)) return true;

    if (const auto raw = rawEntries.find(name); raw != rawEntries.end()) return IsOutdated(*raw->second);
    Log::Error("Bundle Check Error => 找不到原始Bundle文件信息, Bundle Name = " + Log::Excerpt(name));
    return false;
}

std::string ReadVersionFile(const fs::path& file) {
    return Files::Read(file, BundleInfo::LongestFile);
}

}  // namespace

void BundleCheck::Init() {
    // The order matters: the path helper needs the load path from the settings, and the list is
    // read through the path helper.
    if (std::exchange(inited, true)) return;
    Setting::InitSetting();
    PathHelper::Init(Setting::Current().LoadPath);
    LoadLocalBundleInfo();
}

void BundleCheck::LoadLocalBundleInfo() {
    const auto shipped = PathHelper::BuiltInText(EASY_DEFINE::BUNDLE_INFO_NAME);
    // Without a shipped list both lists stay empty, and a later check throws in Required.
    if (!shipped) return;
    localBundleInfo = buildBundleInfo = LoadBundleInfo(shipped);

    const fs::path file = PathHelper::ExternalFile(EASY_DEFINE::BUNDLE_INFO_FILE);
    if (!fs::exists(file)) return;
    try {
        const BundleInfo external = LoadBundleInfo(ReadVersionFile(file));
        if (!Utils::VersionLessThan(external.buildVersion, buildBundleInfo->buildVersion)) localBundleInfo = external;
    } catch (const std::exception& error) {
        // A list that cannot be read is deleted, so the next start does not fail on it again; the
        // shipped list stays in use.
        fs::remove(file);
        Log::Error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

BundleInfo BundleCheck::LoadBundleInfo(const std::optional<std::string>& bytes) {
    if (!bytes) throw std::runtime_error("Bundle Info Data is Null");
    BundleInfo info;
    info.LoadBundleInfo(*bytes);
    return info;
}

std::string BundleCheck::RemoteUrlBaseVersion(const std::string& version) {
    const auto [v1, v2, v3, build] = Utils::VersionStruct::From(version);
    return fmt::format("{0}/{1}_{2}_{3}_{4}/{5}", Setting::Current().RemoteRootDomain, v1, v2, v3, build, "Android");
}

UpdateBundle BundleCheck::CreateDownloadBundle(std::string name, std::string md5, std::int64_t size, bool compressed) {
    UpdateBundle bundle{std::move(name), std::move(md5), size, compressed};
    // The address uses the build version of the remote list, so that list has to be set before any
    // entry is turned into a download.
    bundle.CombineUrl(RemoteUrlBaseVersion(Required(Instance().remoteBundleInfo).buildVersion));
    return bundle;
}

BundleCheck::Bundles BundleCheck::GetUpdateListByLocal() {
    const BundleInfo& list = Required(Instance().localBundleInfo);
    // The map points into `list` instead of copying its entries; this holds because the list stays
    // unchanged while the map is in use.
    RawEntries rawEntries;
    for (const Entry& raw : list.raw_bundles) rawEntries.emplace(raw.bundleName, &raw);
    Bundles bundles;
    for (const Entry& entry : list.update_bundles) {
        const UpdateBundle bundle{entry.bundleName, entry.bundleMD5, entry.bundleSize, entry.Compressed};
        if (IsOutdated(entry)) bundles.push_back(bundle);
        if (list.openCompress && RawFileIsOutdated(entry, rawEntries)) bundles.push_back(bundle);
    }
    return bundles;
}

BundleCheck::Bundles BundleCheck::GetUpdateListByRemote() {
    Bundles bundles;
    for (const Entry& entry : Required(Instance().remoteBundleInfo).update_bundles) {
        // The version file has just been fetched by the check itself, so an entry for it is
        // skipped.
        if (entry.bundleName == EASY_DEFINE::BUNDLE_INFO_FILE || !IsOutdated(entry)) continue;
        bundles.push_back(CreateDownloadBundle(entry.bundleName, entry.bundleMD5, entry.bundleSize, entry.Compressed));
    }
    return bundles;
}

void BundleCheck::SetDownloadBundleErrorHandler(BundleDownloadManager::OnError handler) {
    Instance().onDownloadErrorCB = std::move(handler);
}

// Returns true only when a download was started. False means either that a check is running, and
// the callbacks are ignored, or that nothing was outdated, and `onUpdateFinish` has already been
// called.
bool BundleCheck::CheckUpdateFromLocal(Callback<> onUpdateFinish, Callback<float> onProgress) {
    BundleCheck& self = Instance();
    if (self.inChecking) return false;
    self.onUpdateFinishCB = std::move(onUpdateFinish);
    const Bundles bundles = GetUpdateListByLocal();
    if (bundles.empty()) {
        Log::Info(NothingToUpdate);
        self.ReportUpdateFinished();
        return false;
    }
    self.Download(bundles, std::move(onProgress));
    return true;
}

void BundleCheck::CheckUpdateFromRemote(OnChecked onCheckFinish, Callback<> onUpdateFinish,
                                        Callback<float> onProgress) {
    // The local build version decides which remote folder the version file comes from. Without a
    // local list this throws.
    CheckUpdateFromRemote(Required(Instance().localBundleInfo).buildVersion, onCheckFinish, onUpdateFinish, onProgress);
}

void BundleCheck::CheckUpdateFromRemote(const std::string& version, OnChecked onCheckFinish, Callback<> onUpdateFinish,
                                        Callback<float> onProgress) {
    BundleCheck& self = Instance();
    if (self.inChecking) return;
    // No size or MD5 is known for the version file beforehand, so its check is switched off.
    UpdateBundle versionFile{.bundleName = EASY_DEFINE::BUNDLE_INFO_FILE, .enableCheck = false};
    versionFile.CombineUrl(RemoteUrlBaseVersion(version));

    self.onCheckFinishCB = std::move(onCheckFinish);
    self.onUpdateFinishCB = std::move(onUpdateFinish);
    self.onDownloadProgressCB = std::move(onProgress);
    // Handlers from an earlier run are removed first, so a failure of the version file reaches
    // this class alone. Download later swaps in the handler that the game has set.
    BundleDownloadManager::ClearDownloadErrorHandler();
    BundleDownloadManager::AddDownloadErrorHandler({&self, &BundleCheck::onDownloadBundleInfoError});
    BundleDownloadManager::DownloadBundle(versionFile, {&self, &BundleCheck::onDownloadBundleInfo});
}

void BundleCheck::onDownloadBundleInfo() {
    Bundles bundles;
    const fs::path file = PathHelper::ExternalFile(EASY_DEFINE::BUNDLE_INFO_FILE);
    // Reading and comparing share one try block: a broken list ends the check with OtherError, and
    // no bundle is downloaded.
    try {
        remoteBundleInfo = LoadBundleInfo(ReadVersionFile(file));
        bundles = GetUpdateListByRemote();
    } catch (const std::exception& error) {
        Log::Error(fmt::format("{}: {}", file.string(), error.what()));
        return ReportCheck(BundleCheckResult::OtherError);
    }
    if (bundles.empty()) Log::Info(NothingToUpdate);
    // The result of the check is reported before any bundle is requested, so the caller hears of
    // success before progress or the end of the update.
    ReportCheck(BundleCheckResult::Succeed);
    bundles.empty() ? ReportUpdateFinished() : Download(bundles, onDownloadProgressCB);
}

void BundleCheck::onDownloadBundleInfoError(BundleDownloadRequest& request) {
    // The download is cancelled and the checking flag cleared before the callbacks run, so they
    // find the check already ended.
    BundleDownloadManager::CancleDownload();
    inChecking = false;
    ReportCheck(BundleCheckResult::DownloadError);
    onDownloadErrorCB(request);
}

void BundleCheck::ReportCheck(BundleCheckResult result) {
    Guarded("the end of a bundle check", [&] { onCheckFinishCB(result); });
}

void BundleCheck::ReportUpdateFinished() {
    Guarded("the end of a bundle update", onUpdateFinishCB);
}

void BundleCheck::Download(const Bundles& bundles, Callback<float> onProgress) {
    BundleDownloadManager::ClearDownloadErrorHandler();
    // Without a handler from the game none is registered, and the one for the version file is gone
    // by then.
    if (onDownloadErrorCB) BundleDownloadManager::AddDownloadErrorHandler(onDownloadErrorCB);
    BundleDownloadManager::DownloadBundles(bundles, {this, &BundleCheck::OnDownloadBundleFinish},
                                           std::move(onProgress));
}

void BundleCheck::OnDownloadBundleFinish() {
    ReportUpdateFinished();
    // The callbacks are released only after the report, which still needs the first of them;
    // whatever they captured is then no longer held here.
    onUpdateFinishCB = nullptr;
    onCheckFinishCB = nullptr;
    onDownloadProgressCB = nullptr;
    inChecking = false;
}

}  // namespace game::AssetBundles
