#pragma once

#include "core/Prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// A card of the map page.
class UIMapItem : public Component {
public:
    void ChangeMapStatus(bool isLock);
    // The last card, which announces more maps.
    void SetEndMap();
    void SetMapIcon(int mapId);

    Handle<SceneObject> uiLock;
    Handle<Image> uiMapThumb;
    Handle<Text> uiLockText;
};

}  // namespace game
