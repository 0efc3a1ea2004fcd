// The bundle updater's version file, as it comes from the bundle server or lies in the external asset folder: read,
// then compared with the (empty) folder as the remote and the local check do. A list that was read must list
// without throwing for the local check, whose callers expect no exception; every refusal must be in the game's words.
#include "Shared.h"
#include "core/bundles/BundleCheck.h"
#include "core/bundles/Utils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace game::AssetBundles;
    fuzz::Engine();
    fuzz::KeepLogShort();
    const std::string text = fuzz::Text(data, size);
    // A refusal of a version file quotes the start of the field it refuses.
    fuzz::Reading(text);
    BundleCheck& check = BundleCheck::Instance();
    BundleInfo list;
    try {
        list = BundleCheck::LoadBundleInfo(text);
    } catch (const std::exception& error) {
        fuzz::Refused(error);
        return 0;
    }
    try {
        Utils::VersionLessThan(list.buildVersion, "1.0.0_0");
    } catch (const std::exception& error) {
        fuzz::Refused(error);
    }
    check.remoteBundleInfo = list;
    try {
        BundleCheck::GetUpdateListByRemote();
    } catch (const std::exception& error) {
        // Its version is no version: the remote check ends with an error.
        fuzz::Refused(error);
    }
    check.localBundleInfo = list;
    try {
        BundleCheck::GetUpdateListByLocal();
    } catch (...) {
        __builtin_trap();
    }
    return 0;
}
