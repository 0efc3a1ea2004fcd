#pragma once

#include <map>
#include <vector>

#include "core/Prelude.h"

namespace engine {
class ClipPlayer;
class SpriteRenderer;
}  // namespace engine

namespace game {

// The pulsing marks on the cells where the user can build. A cell's marker is made once and after that only shown
// and hidden; it belongs to the map and goes with it.
class BuildMarkers : public Tracked {
public:
    static constexpr const char* TemplatePath = "Assets/Asset/GameComn/Prefab/TowerInstallItem.prefab";

    // Marks these cells and no others.
    void ShowOn(const std::vector<Vec2>& cells);
    void HideAll();
    // For the end of a match. A marker that arrives after its map has gone is destroyed.
    void Forget();

private:
    // Empty while it loads.
    struct Marker {
        Handle<ClipPlayer> animation;
        Handle<SpriteRenderer> sprite;
    };
    using Cell = std::pair<float, float>;

    static void Show(const Marker& marker);
    void Request(Vec2 position);

    std::map<Cell, Marker> m_posAnimationMap;
    std::vector<Vec2> m_lastPoses;
};

}  // namespace game
