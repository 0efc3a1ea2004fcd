#pragma once

#include <array>

#include "core/Prelude.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

struct PlayerInfo;

// One participant on the matching screen. The user's entry stands out.
class MatchingItem : public Component {
public:
    void SetPlayerInfo(const PlayerInfo& playerInfo);

    Handle<Image> uiFrame, uiAvatar;
    Handle<Text> uiPlayerName;
    Handle<SceneObject> uiArrow;
    // A robot's, then the user's.
    std::array<Asset<Sprite>, 2> frameSprites;
};

}  // namespace game
