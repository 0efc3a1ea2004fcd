/*
 * Remembers the cell under a press and, if the release comes close by, opens the device panel for
 * that cell. The enabled instance enters itself in a shared slot, where UIGamingTouch finds it
 * through active().
 */
#include "screens/devices/TilemapClick.h"

#include "battle/camera/CamerManager.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/world/TileMap.h"
#include "screens/devices/DeviceItemUtil.h"

namespace game {

namespace {

// A finger that has moved this many pixels was dragging the camera.
constexpr float DragDistance = 10;

struct Enabled {
    Handle<TilemapClick> handler;
};

}  // namespace

Handle<TilemapClick> TilemapClick::active() {
    return Service<Enabled>().handler;
}

void TilemapClick::OnCreate() {
    tilemap = Object().Get<TileMap>();
}

void TilemapClick::OnEnable() {
    Service<Enabled>().handler = this;
}

void TilemapClick::OnDisable() {
    // Another instance may have been enabled since; its entry must stay.
    if (active() == this) Service<Enabled>().handler = nullptr;
}

void TilemapClick::onPointerDown(Vec2 screenPosition) {
    screenPos = screenPosition;
    mousePos = CamerManager::Instance()->mainCam->ScreenToWorld(screenPos);
    cellPos = tilemap->WorldToCell(mousePos);
}

void TilemapClick::onPointerUp(Vec2 screenPosition) {
    // The distance is in screen pixels, so a release 6 across and 8 down is exactly 10 away and
    // counts as a drag. The cell is the one from the press, even if the camera has moved since.
    if (Distance(screenPos, screenPosition) >= DragDistance || !tilemap->HasTile(cellPos)) return;
    DeviceItemUtil::ShowDevicePage(tilemap->CellCenter(cellPos), 0);
}

}  // namespace game
