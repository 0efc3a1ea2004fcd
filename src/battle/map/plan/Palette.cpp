/*
 * Makes a tile for every sprite under the shared tile folder and then under the theme's, so a key
 * ending in "floor.png" becomes the tile "floor".
 */
#include "battle/map/plan/Palette.h"

namespace game {

std::vector<Asset<Tile>> PaletteOf(const MapPlan& plan) {
    std::vector<Asset<Tile>> tiles;
    for (const std::string& folder : {std::string("Tiles/"), plan.theme + "/Tiles/"}) {
        for (const std::string& key : Sprite::KeysStartingWith("Assets/Asset/Maps/" + folder)) {
            tiles.push_back(
                std::make_shared<Tile>(Tile{std::filesystem::path(key).stem().string(), Assets::Get<Sprite>(key)}));
        }
    }
    return tiles;
}

}  // namespace game
