#pragma once

#include "core/Prelude.h"

namespace engine {
class Image;
class Rect;
}  // namespace engine

namespace game {

// One of the map's monsters on the matching screen; the boss is twice a soldier's size.
class MonsterItem : public Component {
public:
    void SetMonsterId(int monsterId, bool isNew);

    Handle<Image> uiMonster, uiMask;
    Handle<SceneObject> uiTag;

private:
    void OnCreate() override;

    Handle<Rect> _rectTransform;
};

}  // namespace game
