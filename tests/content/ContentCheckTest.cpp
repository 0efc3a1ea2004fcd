#include <gmock/gmock.h>

#include "engine/system/Files.h"
#include "engine/system/TempFolder.h"
#include "support/Shell.h"

namespace game {
namespace {

namespace fs = std::filesystem;
namespace Files = engine::Files;

const fs::path buildFolder = fs::read_symlink("/proc/self/exe").parent_path();

// The built check, run on a copy of the built resources as the build runs it, from the source folder and with
// the sources beside it, so that it names a copied file by its source.
class ContentCheckTest : public testing::Test {
protected:
    void SetUp() override { fs::copy(buildFolder / "resources", resources, fs::copy_options::recursive); }

    support::Outcome Check() {
        return support::Shell(folder.Path(), fmt::format("cd '{}' && '{}' '{}' assets", SOURCE_FOLDER,
                                                         (buildFolder / "check_content").string(), resources.string()));
    }

    // Replaces the first `from` in the resource by `to`; the resource goes when `to` is none.
    void Damage(const std::string& key, const std::string& from, const std::optional<std::string>& to) {
        const fs::path file = resources / key;
        if (!to) {
            ASSERT_TRUE(fs::remove(file)) << key;
            return;
        }
        std::string text = from.empty() ? std::string() : Files::Read(file);
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << key << " has no " << from;
        Files::Write(file, text.replace(at, from.size(), *to));
    }

    engine::TempFolder folder;
    const fs::path resources = folder.Path() / "resources";
};

TEST_F(ContentCheckTest, PassesTheShippedContentSilently) {
    const support::Outcome outcome = Check();
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.errors, "");
}

struct DamageCase {
    const char* what;
    std::string key, from;
    std::optional<std::string> to;
    std::string line;  // {copy} stands for the copied resources
};

class DamagedContent : public ContentCheckTest, public testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedContent, IsRefusedInOneLineThatNamesTheSource) {
    const DamageCase& damage = GetParam();
    Damage(damage.key, damage.from, damage.to);
    const support::Outcome outcome = Check();
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.errors, fmt::format(fmt::runtime(damage.line + "\n"), fmt::arg("copy", resources.string())));
}

// What the build makes of the sources, damaged as no edit of the sources damages it: the authors' edits are in the
// authoring test.
const DamageCase Damages[] = {
    {"BrokenPictureList", "pictures.json", "", "[", "{copy}/pictures.json: not valid JSON at line 1, column 2"},
    {"PlanWithoutMapFile", "Assets/StreamingAssets/Map/Map2", "", std::nullopt,
     "assets/maps/Map2.txt: there is no map file Assets/StreamingAssets/Map/Map2 made from it"},
    {"DamagedMapFile", "Assets/StreamingAssets/Map/Map1", "", "garbage",
     "assets/maps/Map1.txt: the map file Assets/StreamingAssets/Map/Map1 made from it cannot be read: not valid JSON "
     "at line 1, column 1"},
};

INSTANTIATE_TEST_SUITE_P(Each, DamagedContent, testing::ValuesIn(Damages),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace game
