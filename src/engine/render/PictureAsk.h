#pragma once

#include "engine/assets/Ask.h"
#include "engine/assets/Assets.h"

namespace engine {

// A picture that the code asks for by a key of its own, "Assets/Asset/GameComn/Sprites/success_town.png", or by a
// pattern that a level, an id or a theme fills, "Assets/Asset/Cast/Boss{0}/face.png". Content answers it when the
// list of pictures holds the key, as it must for the game to load it; the sheet that should draw it is the one that
// draws the pictures beside it.
//
//     const PictureAsk WonTown{"Assets/Asset/GameComn/Sprites/success_town.png", "the results show for a won match"};
//     image->sprite = LoadPicture(WonTown);
class Sprite;

class PictureAsk : public AskOf<PictureAsk> {
public:
    PictureAsk(std::string_view key, std::string_view purpose, AskValues values = {},
               engine::SourcePlace where = engine::SourcePlace::current());

    std::optional<std::string> Missing(const std::string& in, const std::string& key) const override;
    std::string Holder(const std::string& in, const std::string& key) const override;

    // What is missing where no sheet draws the key: "no picture ground (Assets/Asset/Maps/town/ground.png)".
    static std::string NoPicture(const std::string& key);
    // The sheet that draws the key, or should, below the sources: "art/maps/town.svg"; "art" where none is known.
    static std::string SheetFor(const std::string& key);
};

// The picture at once, or null with its fault told; as Assets::Get<Sprite> for a key that content names.
Asset<Sprite> LoadPicture(const Asked<PictureAsk>& picture);

}  // namespace engine
