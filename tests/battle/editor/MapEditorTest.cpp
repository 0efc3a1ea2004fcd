/*
 * Runs the map editor through its own panel and checks what reaches the disk and what is refused.
 * A test puts plans or saved maps among the resources, opens one in a fresh engine, types a name
 * and taps Save. A save that works closes the panel and logs a line, while one that fails leaves
 * the panel up and logs one error. The last test skips the panel and compares the saved text
 * itself.
 */
#include <gmock/gmock.h>

#include "app/Launch.h"
#include "battle/editor/CreateMapManager.h"
#include "battle/map/MapFixture.h"
#include "battle/map/MapLayers.h"
#include "battle/map/plan/MapPlan.h"
#include "engine/system/Files.h"
#include "playtest/Sight.h"
#include "towers/TowerManager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string MapFolder = "Assets/StreamingAssets/Map/";

class MapEditorTest : public MapFixture {
protected:
    // On resources of its own, without map 1.
    void SetUp() override { ReplaceResource(MapFolder + "Map1", std::nullopt); }

    void OpenEditor(const std::string& map) {
        // Whatever ran before must stop first, and the driver is made after the engine because it
        // is built on it.
        Stop();
        engine.emplace(options);
        driver.emplace(*engine);
        LaunchEditor(map);
        driver->Until("UITest");
    }

    void SaveAs(const std::string& name) {
        driver->Tap("UITest/Input");
        // The field is emptied key by key, so a name of more than 12 characters already in it
        // would leave a rest in front of the new one.
        for (int i = 0; i < 12; ++i) driver->Key("Backspace");
        driver->Type(name);
        driver->Tap("UITest/Save");
    }
};

TEST_F(MapEditorTest, TheGamePlaysWhatWasSaved) {
    OpenEditor("1");
    const Handle<TileMap> room = Maps().grid->Find("Room2")->Get<TileMap>();
    // Copies the tile under the room's first child to a cell far from the room, where the game can
    // find it only if the save was read.
    room->SetTile({40, 40}, room->GetTile(room->WorldToCell(room->Object().ChildAt(0).Position())));
    // A layer that is switched off is left out of the save, which is why five rooms are loaded
    // below.
    Maps().grid->Find("Room6")->SetActive(false);
    SaveAs("Map1");
    driver->UntilGone("UITest");
    // The line names the file and its size, not the map it holds.
    const std::filesystem::path saved = Assets::Path(MapFolder + "Map1");
    EXPECT_TRUE(Logged(fmt::format("Save map data complete: {}, {} bytes", saved.string(),
                                   std::filesystem::file_size(saved))));
    EXPECT_FALSE(Logged("\"tiles\""));

    // The game has to load the map from the file, not go on with the editor's objects.
    Restart();
    ASSERT_EQ(LoadShippedMap(1), 5);
    EXPECT_EQ(TowerManager::Instance().GetRoom("Room2")->Get<TileMap>()->GetTile({40, 40})->name, "floor");
}

TEST_F(MapEditorTest, ASaveThatCannotBeMadeIsAFailureAndThePanelStays) {
    OpenEditor("Map2");
    // Makes Taken a folder with something in it, so a file of that name cannot take its place. The
    // other names are empty or lead out of the map folder.
    std::filesystem::create_directories(Assets::Path(MapFolder + "Taken/inner"));
    for (const char* name : {"", "..", "../Map1", "/tmp/Map1", "Taken"}) {
        SaveAs(name);
        // TakeErrors also empties the list, so each name is seen to give exactly one error.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(": not saved"))) << name;
    }
    EXPECT_FALSE(Logged("Save map data complete"));
    EXPECT_THROW(OpenEditor("Map9"), FatalError);
    TakeErrors();
}

// A plan longer than the game reads is refused when it is opened, as the game would refuse it, not read whole.
TEST_F(MapEditorTest, APlanLongerThanTheGameReadsIsNotOpened) {
    // The comment sign alone fills the limit, and the theme line and the last line break put the
    // file 12 bytes over it.
    ReplaceResource("maps/Map6.txt", "theme town\n" + std::string(MapPlan::LongestFile, ';') + "\n");
    try {
        OpenEditor("6");
        ADD_FAILURE() << "the editor opened the plan";
    } catch (const FatalError& error) {
        EXPECT_THAT(error.what(),
                    HasSubstr("Map6.txt: it is longer than the 1,048,576 bytes that such a file may hold"));
    }
    TakeErrors();
}

// The editor keeps the bounds of the game's reader: a plan wider than the game takes is refused where its user
// sees a failed save, naming the plan and its first cell past the bound, and nothing is written.
TEST_F(MapEditorTest, APlanWiderThanTheGameTakesIsNotSaved) {
    // 82 columns centred on the origin run from -41 to 40, one too many on the left. Four rows run
    // from 1 down to -2, so the first cell past the bound is the top left one, "-41,1".
    const std::string ground(82, '.');
    std::string boss = ground;
    boss[41] = 'Z';
    ReplaceResource("maps/Map6.txt",
                    fmt::format("theme town\n\nX{}H\n{}\n{}\n{}\n", std::string(80, '.'), ground, boss, ground));
    OpenEditor("6");
    SaveAs("Map6");
    EXPECT_THAT(TakeErrors(), ElementsAre("maps/Map6.txt: not saved, as it makes a map that the game refuses: "
                                          "tiles.Wilds.tiles holds the cell \"-41,1\", not one from -40 to 40 on both "
                                          "axes"));
    EXPECT_TRUE(playtest::IsShown("UITest/Save"));
    EXPECT_FALSE(std::filesystem::exists(Assets::Path(MapFolder + "Map6")));
}

TEST_F(MapEditorTest, ASecondClickRightAfterTheFirstSavesNothing) {
    OpenEditor("Map2");
    SaveAs("..");  // refused, so the panel stays up for the clicks below
    ASSERT_EQ(TakeErrors().size(), 1u);
    // Keeps the tap inside SaveAs apart from the double tap, whose first click would otherwise
    // count as a second one itself.
    driver->Wait(0.2f);
    driver->DoubleTap(*playtest::TapPointOf("UITest/Save"));
    // One error, not two: the first click is refused like the save before it, and the second does
    // nothing.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(MapEditorTest, EachSaveWritesTheGridAsItIsNow) {
    OpenEditor("Map1");
    ASSERT_TRUE(Maps().SaveMap("First"));

    SceneObject& grid = MapLayers::CreateGrid("Other");
    const auto anyTile = [](const std::string& name) { return std::make_shared<Tile>(name); };
    MapLayers::Create({"Ground", 0.5f, -2, true, {}, 8}, grid, anyTile);
    TileMap& room =
        MapLayers::Create({.name = "Room1", .tiles = {{{2, -1}, "floor"}, {{-3, 5}, "sill"}}}, grid, anyTile);
    // A room's roomPos is read from its child when saving, hence 3.5 and 2.5 below. Ground has no
    // child and is written with 999.
    Scene::Create("Marker", room.Object()).SetPosition({3.5f, 2.5f});
    Maps().grid = grid;
    ASSERT_TRUE(Maps().SaveMap("Second"));
    // The file is not plain text, so it is decoded before comparing. The cells come out in the
    // order of their keys as text, so "-3,5" precedes "2,-1" although it was added later.
    EXPECT_EQ(FileManager::Declassify(Files::Read(Assets::Path(MapFolder + "Second"))),
              R"({"tiles":{"Ground":{"name":"Ground","x":0.5,"renderOrder":-2,"havCollider":true,)"
              R"("roomPos":{"X":999.0,"Y":999.0},"layer":8,"tiles":{}},)"
              R"("Room1":{"name":"Room1","x":0.0,"renderOrder":0,"havCollider":false,)"
              R"("roomPos":{"X":3.5,"Y":2.5},"layer":0,"tiles":{"-3,5":"sill","2,-1":"floor"}}}})");
}

}  // namespace
}  // namespace game
