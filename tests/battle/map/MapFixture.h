/*
 * Puts a map's background into the booted game and builds a playing field on it, turning the map
 * manager's callbacks into a plain return value. LoadBackground comes first, since it sets the
 * current map and the layout that the field is laid on; LoadShippedMap does both steps with a map
 * that the game ships.
 */
#pragma once

#include "battle/map/MapBackGround.h"
#include "battle/map/MapManager.h"
#include "battle/match/Brennock.h"
#include "core/files/FileManager.h"
#include "engine/assets/Template.h"
#include "game_support/GameTest.h"

namespace game {

// The booted game with a map's background and playing field, but nobody on it.
class MapFixture : public GameTest {
protected:
    static constexpr int Failed = -1;

    void LoadBackground(int mapId) {
        const std::string key = fmt::format("Assets/Asset/Level{0}/Prefabs/Map{0}BackGround.prefab", mapId);
        Brennock::Instance()->curMapID = mapId;
        layout = Brennock::Instance()->mapBg = Assets::Get<Template>(key)->Instantiate().Get<MapBackGround>();
    }

    // The room count that was reported, or Failed.
    int CreateMap(const std::optional<std::string>& text) {
        std::optional<int> result;
        const Tracked waiting;
        Maps().CreateMap(text, {waiting, [&](int rooms) { result = rooms; }}, {waiting, [&] { result = Failed; }});
        EXPECT_TRUE(WaitUntil([&] { return result.has_value(); }));
        return result.value_or(Failed);
    }

    int LoadShippedMap(int mapId) {
        LoadBackground(mapId);
        std::string text;
        // CreateMap runs on the next line, so GetData has to deliver the text before it returns;
        // otherwise an empty text would be built.
        FileManager::GetData(fmt::format("Map{}", mapId), {WholeRun(), [&](const std::string& read) { text = read; }});
        return CreateMap(text);
    }

    static MapManager& Maps() { return *MapManager::Instance(); }

    Handle<MapBackGround> layout;
};

}  // namespace game
