#include <gmock/gmock.h>

#include "core/bundles/BundleCheck.h"
#include "core/bundles/PathHelper.h"
#include "core/bundles/SceneHelper.h"
#include "core/bundles/Utils.h"
#include "engine/system/Files.h"
#include "support/EngineTest.h"

namespace game::AssetBundles {
namespace {

using BundleVersionFileTest = engine::EngineTest;

std::string WhyRefused(const std::function<void()>& read) {
    try {
        read();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "not refused";
}

// A damaged version file is refused naming the line, the field, what stands there and what belongs there, so that
// whoever made it can mend it.
TEST_F(BundleVersionFileTest, IsRefusedNamingTheLineAndTheField) {
    const std::string head = "title\nversion:1.0.0_0\n";
    const std::string sizes = "a whole number from 0 to 1,073,741,824";
    const std::pair<std::string, std::string> cases[] = {
        {"title", "it has no line 2, which holds the build version"},
        {"title\n1.0.0_0\n", "line 2 is \"1.0.0_0\", not a label and the build version joined by \":\""},
        {head + "\n", "line 3 is empty, not a bundle's name and digest joined by \":\""},
        {head + "maps.zip\n", "line 3 is \"maps.zip\", not a bundle's name and digest joined by \":\""},
        {head + "#total_file_size\n", "line 3 is \"#total_file_size\", not a header's key and value joined by \":\""},
        {head + "maps.zip:3f2a:12x\n", "line 3, the size of \"maps.zip\", is \"12x\", not " + sizes},
        {head + "/a comment\n=maps:3f2a:2000000000\n", "line 4, the size of \"maps\", is \"2000000000\", not " + sizes},
        {head + "#total_file_count:many\n",
         "line 3, total_file_count, is \"many\", not a whole number from -2,147,483,648 to 2,147,483,647"},
        {head + "#total_file_size:" + std::string(600, '9') + "\n",
         "line 3, total_file_size, is \"" + std::string(64, '9') + "\"... (600 bytes), not a whole number"},
        {head + "../maps:3f2a\n", "line 3, the name \"../maps\", leaves the asset folder"},
    };
    for (const auto& [text, why] : cases) {
        EXPECT_EQ(WhyRefused([&] { BundleCheck::LoadBundleInfo(text); }), why) << text;
    }
    EXPECT_EQ(WhyRefused([] { Utils::VersionLessThan("1.0_0", "1.0.0_0"); }),
              "\"1.0_0\" is not a version such as 1.4.0_12");
}

TEST_F(BundleVersionFileTest, AListOfScenesIsRefusedNamingItsLineOrItsLength) {
    PathHelper::Init("/bundles");
    const std::string file = PathHelper::EXTERNAL_ASSET_PATH() + EASY_DEFINE::BUILDIN_SCENES_FILE;
    Files::Write(file, "title\nScenes/Main.scene:TRUE\nScenes/Extra.scene:" + std::string(5000, 'x') + "\n");
    EXPECT_EQ(WhyRefused(SceneHelper::Init),
              file + ": line 3 is \"Scenes/Extra.scene:" + std::string(45, 'x') +
                  "\"... (5019 bytes), not a scene's path and True or False joined by \":\"");
    // A word is the whole field: a zero byte after it is damage, not the end of the text.
    Files::Write(file, std::string("title\nScenes/Main.scene:True\0x\n", 31));
    EXPECT_THAT(WhyRefused(SceneHelper::Init), testing::StartsWith(file + ": line 2 is "));
    // One longer than any list the game makes is refused before it is read whole.
    Files::Write(file, "title\n" + std::string(SceneHelper::LongestFile, 'x'));
    EXPECT_EQ(WhyRefused(SceneHelper::Init),
              "cannot read " + file + ": it is longer than the 65,536 bytes that such a file may hold");
}

}  // namespace
}  // namespace game::AssetBundles
