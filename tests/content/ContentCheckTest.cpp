#include <gmock/gmock.h>
#include <sys/wait.h>

#include <chrono>

#include "engine/system/Files.h"
#include "engine/system/TempFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;
namespace Files = engine::Files;

const fs::path buildFolder = fs::read_symlink("/proc/self/exe").parent_path();

// The built check, run on a copy of the built resources as the build runs it, from the source folder and with
// the sources beside it, so that it names a copied file by its source.
class ContentCheckTest : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::string errors;
    };

    void SetUp() override { fs::copy(buildFolder / "resources", resources, fs::copy_options::recursive); }

    Outcome Check() {
        const int status = std::system(fmt::format("cd '{}' && '{}' '{}' assets 2>'{}'", SOURCE_FOLDER,
                                                   (buildFolder / "check_content").string(), resources.string(),
                                                   (folder.Path() / "errors").string())
                                           .c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Files::Read(folder.Path() / "errors")};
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

TEST_F(ContentCheckTest, PassesTheShippedContentQuicklyAndSilently) {
    const auto began = std::chrono::steady_clock::now();
    const Outcome outcome = Check();
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.errors, "");
    // Every build runs it; it must not hold the build up.
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(2));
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
    const Outcome outcome = Check();
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.errors, fmt::format(fmt::runtime(damage.line + "\n"), fmt::arg("copy", resources.string())));
}

const std::string RoomRow = "Assets/Asset/GameComn/Sprites/minimap_room.png,,430,430,0,0\n";

const DamageCase Damages[] = {
    // The game's readers, whose lines pass as they are, with the file named by its source.
    {"ShortRow", "tables/Door.csv", "", "Id,BuildingId\n1\n",
     "assets/tables/Door.csv: line 1, the header lacks the column LevelId"},
    {"BrokenSettings", "settings.json", "", "{", "assets/settings.json: not valid JSON at byte 2"},
    {"BrokenAdSettings", "QuvConfig.json", "", "{", "assets/QuvConfig.json: not valid JSON at byte 2"},
    {"BrokenClip", "clips/Pulse.json", "", "[", "assets/clips/Pulse.json: not valid JSON at byte 2"},
    {"BrokenText", "text/battle.csv", "term,en,zh\n", "term,en,zh\nx\n",
     "assets/text/battle.csv: line 2 has 1 cell, not the 3 of term, en and zh"},
    {"ShortLanguageLine", "config/Localization.txt", "", "Key,Kind\na,Text\n",
     "assets/config/Localization.txt: line 2 has 2 cells, not the 4 of key, kind, note and English"},
    {"BrokenPictureList", "pictures.json", "", "[", "{copy}/pictures.json: not valid JSON at byte 2"},

    // Paths: each names something of its kind.
    {"RigOfACharacter", "tables/Character.csv", "rigs/cast/miner_2.json", "rigs/cast/miner2.json",
     "assets/tables/Character.csv: line 3, ResSpine names rigs/cast/miner2.json, which is no rig"},
    {"RigOfASoldier", "tables/Enemy.csv", "rigs/cast/soldier_201.json", "clips/Pulse.json",
     "assets/tables/Enemy.csv: line 2, ResSpine names clips/Pulse.json, which is no rig"},
    {"Sound", "tables/Sound.csv", "boss_set_out", "boss_set_off",
     "assets/tables/Sound.csv: line 2, Path names Assets/Asset/GameComn/Audio/boss_set_off.ogg, which is no sound"},
    {"TileTemplate", "tables/LevelValue.csv", "Map1Tiles.prefab", "Map1Tile.prefab",
     "assets/tables/LevelValue.csv: line 2, MapTileAsset names Assets/Asset/Level1/Prefabs/Map1Tile.prefab, which "
     "is no template"},
    {"PoolTemplate", "config/LightObjectPoolConfig.json", "UIReward_Gem.prefab", "UIReward_Gems.prefab",
     "assets/config/LightObjectPoolConfig.json: preloadConfigs[0].poolSets[2].assetPath names "
     "Assets/Asset/ComnRes/Prefab/UIReward_Gems.prefab, which is no template"},
    {"RigPicture", "rigs/cast/miner.json", "/Cast/Shared/shadow", "/Cast/Shared/shadows",
     "assets/rigs/cast/miner.json: an attachment names the picture Assets/Asset/Cast/Shared/shadows.png, which is "
     "no picture"},
    {"ThemePicture", "pictures.json", "\"Assets/Asset/Maps/town/ground.png\"", "\"Assets/Asset/Maps/town/grounds.png\"",
     "assets/maps/Map1.txt: the layout of the map, of the theme town, asks for the picture "
     "Assets/Asset/Maps/town/ground.png, which is no picture"},
    {"MinimapPicture", "tables/Room.csv", "1,1,1,Assets/Asset/GameComn/Sprites/minimap_room.png",
     "1,1,1,Assets/Asset/GameComn/Sprites/minimap.png",
     "assets/tables/Room.csv: line 2, RoomPath has no picture Assets/Asset/GameComn/Sprites/minimap.png"},

    // Rooms, maps and ids across tables and plans.
    {"SummaryLacksATable", "tables/TavoSummary.json", "\"tables/Room.csv\",", "",
     "assets/tables/TavoSummary.json: TavoObjectsPath lacks tables/Room.csv, a table of the game"},
    {"RoomWithoutRow", "tables/Room.csv", "6,1,6," + RoomRow, "",
     "assets/tables/Room.csv: map 1 has no row for Room6 of maps/Map1.txt"},
    {"RowWithoutRoom", "tables/Room.csv", "6,1,6," + RoomRow, "6,1,6," + RoomRow + "99,1,12," + RoomRow,
     "assets/tables/Room.csv: line 8, Room12 is no room of maps/Map1.txt"},
    {"GuideRoom", "maps/Map1.txt", "guide Room3", "guide Room12",
     "assets/maps/Map1.txt: line 5, guide \"Room12\" names no room of the grid, which has Room1 to Room6"},
    {"MapWithoutPlan", "maps/Map5.txt", "", std::nullopt,
     "assets/tables/LevelValue.csv: line 6, LevelId 5 has no plan maps/Map5.txt"},
    {"PlanWithoutMapFile", "Assets/StreamingAssets/Map/Map2", "", std::nullopt,
     "assets/maps/Map2.txt: there is no map file Assets/StreamingAssets/Map/Map2 made from it"},
    {"DamagedMapFile", "Assets/StreamingAssets/Map/Map1", "", "garbage",
     "assets/maps/Map1.txt: the map file Assets/StreamingAssets/Map/Map1 made from it cannot be read: not valid JSON "
     "at byte 1"},
    {"MapOfNoMap", "tables/LevelBuilding.csv", "\n2,1,102,", "\n2,9,102,",
     "assets/tables/LevelBuilding.csv: line 3, LevelId 9 is no map of the LevelValue table"},
    {"TowerOfNoKind", "tables/LevelBuilding.csv", "\n2,1,102,", "\n2,1,999,",
     "assets/tables/LevelBuilding.csv: line 3, BuildingId 999 is no tower of the Building table"},
    {"SoldierWithoutRow", "tables/Enemy.csv", "1,201,1,rigs/cast/soldier_201.json\n", "",
     "assets/tables/LevelEnemy.csv: line 3, EnemyId 201 has no row in the Enemy table"},
    {"SoldierWithoutLevel", "tables/Zombie.csv", "61,201,2,1,33,3,2,4\n", "",
     "assets/tables/LevelEnemy.csv: line 3, EnemyId 201 has no row of the Zombie table at Level_id 2, a level of "
     "the boss of map 1"},

    // The places of the texts.
    {"PlaceGap", "text/battle.csv", "level {0}!", "level {1}!",
     "assets/text/battle.csv: line 2, the English text of Game/boss_upgrade_hint has no place {{0}} below its {{1}}: "
     "the places are numbered from {{0}} without a gap"},
    {"PlacesOfTheLanguagesDiffer", "text/battle.csv", "升到了{0}级", "升到了级",
     "assets/text/battle.csv: line 2, Game/boss_upgrade_hint has 1 place in English and 0 in Chinese, not the same"},
    {"TermFilledWithMoreValues", "text/menus.csv", "Videos left today: {0},今日剩余次数：{0}",
     "Videos left today,今日剩余次数",
     "assets/text/menus.csv: line 29, the English text of Store/free_count has 0 places, not the 1 that the game "
     "fills in"},
    {"TowerTextFilledWithFewerValues", "text/devices.csv", "Makes {0} power a second.,每秒产生{0}点电能。",
     "Makes {0} power in {1}.,{1}秒产生{0}点电能。",
     "assets/text/devices.csv: line 10, Device/102/Desc does not take the values that the game fills in for level 1 "
     "of BuildingId 102"},
    {"TowerTextMissing", "text/devices.csv", "Device/102/Desc,Makes {0} power a second.,每秒产生{0}点电能。\n", "",
     "assets/text: no file gives the term Device/102/Desc, which the game asks for level 1 of BuildingId 102"},
};

INSTANTIATE_TEST_SUITE_P(Each, DamagedContent, testing::ValuesIn(Damages),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace game
