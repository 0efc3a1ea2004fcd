/*
 * Shows a marker on each requested cell, loading it on first use and keeping it in a map by cell.
 * ShowOn switches off markers of the previous call that are no longer wanted, then shows or
 * requests the rest. A request fills its map entry when the object arrives.
 */
#include "data/BuildMarkers.h"

#include <algorithm>

#include "battle/map/MapManager.h"
#include "core/assets/AssetManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/world/SpriteRenderer.h"

namespace game {

void BuildMarkers::ShowOn(const std::vector<Vec2>& cells) {
    for (Vec2 last : m_lastPoses) {
        const Marker& marker = m_posAnimationMap[{last.x, last.y}];
        if (marker.sprite && std::ranges::find(cells, last) == cells.end()) marker.sprite->SetEnabled(false);
    }
    for (Vec2 cell : cells) {
        // The empty entry goes in before loading starts, so another call for the same cell
        // meanwhile does not request a second marker.
        const auto [entry, isNew] = m_posAnimationMap.try_emplace({cell.x, cell.y});
        if (isNew) {
            Request(cell);
        } else {
            Show(entry->second);
        }
    }
    m_lastPoses = cells;
}

void BuildMarkers::HideAll() {
    for (const auto& [cell, marker] : m_posAnimationMap) {
        if (!marker.sprite) continue;
        marker.animation->Stop();
        marker.sprite->SetEnabled(false);
    }
}

void BuildMarkers::Forget() {
    // Only the handles are dropped here; the objects are children of the map.
    m_posAnimationMap.clear();
    m_lastPoses.clear();
}

void BuildMarkers::Show(const Marker& marker) {
    if (!marker.sprite) return;
    marker.sprite->SetEnabled(true);
    // A marker that is already playing goes on without a restart.
    if (!marker.animation->IsPlaying()) marker.animation->Play();
}

void BuildMarkers::Request(Vec2 position) {
    const Handle<SceneObject> map = MapManager::Instance()->GetMapTransform();
    const auto place = [this, map, position](SceneObject& object) {
        // The map can be destroyed while the marker loads, which empties this handle.
        if (!map) return object.Destroy();
        object.SetPosition(position);
        // Keep::Local retains the position just set, which then counts from the map.
        object.SetParent(map, Keep::Local);
        Marker& marker = m_posAnimationMap[{position.x, position.y}];
        marker = {object.Get<ClipPlayer>(), object.GetInChildren<SpriteRenderer>()};
        Show(marker);
    };
    AssetManager::GetGameObjectAsync(TemplatePath, {this, place});
}

}  // namespace game
