/*
 * Feeds damaged configuration files to the three loaders and expects each to throw a FatalError
 * that names the file and what is wrong in it. Every case replaces one resource, restarts, and
 * then calls the loader itself.
 */
#include <gmock/gmock.h>

#include "core/bundles/Setting.h"
#include "core/pools/LightObjectPoolConfig.h"
#include "core/saves/SaveDataConfig.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ConfigFiles : public EngineTest {};

TEST_F(ConfigFiles, ANumberThatMeansNothingEndsTheStartNamingTheFile) {
    // Kept as functions because the matcher must make the call itself to catch what it throws.
    const auto pools = [] { LightObjectPoolConfig::Load(); };
    const auto bundles = [] { AssetBundles::Setting::InitSetting(); };
    const auto saves = [] { SaveDataConfig::Load(); };
    // The number is put in as raw text, so "1.5" and "-1" reach the loader as JSON numbers and not
    // as strings.
    const auto pool = [](const std::string& precount) {
        return R"({"preloadConfigs": [{"name": "Few", "poolSets": [{"assetPath": "a.prefab", "instancePrecount": )" +
               precount + "}]}]}";
    };
    // The loader, the file's name, its content and a part of the message. 1e308 is a valid double
    // but far beyond a float, and 0.5 lies between two modes.
    const std::tuple<std::function<void()>, const char*, std::string, const char*> cases[] = {
        // Each copy made ahead costs memory at the start: a billion would never finish.
        {pools, "LightObjectPoolConfig", pool("1000000000"), "instancePrecount"},
        {pools, "LightObjectPoolConfig", pool("1.5"), "instancePrecount"},
        {pools, "LightObjectPoolConfig", pool("-1"), "instancePrecount"},
        {bundles, "AssetBundleConfig", R"({"RequestTimeOut": 1e308})", "RequestTimeOut"},
        {bundles, "AssetBundleConfig", R"({"RequestTimeOut": -1})", "RequestTimeOut"},
        {bundles, "AssetBundleConfig", R"({"bundleCheckMode": 0.5})", "bundleCheckMode"},
        {bundles, "AssetBundleConfig", R"({"bundleCheckMode": 2})", "bundleCheckMode"},
        {saves, "SaveDataConfig", R"({"GENERATED_KEY": [[[[[[[[["deep"]]]]]]]]]})", "nested deeper"},
        {saves, "SaveDataConfig", R"({"SAVE_DATA_VERSION": ")" + std::string(300'000, '1') + "\"}", "longer than"},
    };
    for (const auto& [read, name, content, why] : cases) {
        // Cut short because one content is over 300,000 characters long.
        SCOPED_TRACE(content.substr(0, 80));
        const std::string key = fmt::format("config/{}.json", name);
        ReplaceResource(key, content);
        Restart();
        EXPECT_THAT(read, ThrowsMessage<FatalError>(AllOf(HasSubstr(key), HasSubstr(why))));
    }
}

}  // namespace
}  // namespace game
