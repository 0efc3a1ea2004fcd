/*
 * Turns a player's intentions into taps and drags. Build and Upgrade share one course: tap a cell,
 * wait for its panel, try to buy, then make sure that the panel is gone. A tap that misses is not
 * reported where it happens; success is judged afterwards by the game's own state, the free cells
 * or the tower's level.
 */
#include "playtest/players/Hands.h"

#include "battle/map/MapManager.h"
#include "battle/match/Brennock.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/Rect.h"
#include "engine/ui/pointer/HitTest.h"
#include "playtest/Sight.h"
#include "screens/devices/UIGamingTouch.h"
#include "towers/DoorTower.h"
#include "towers/TowerManager.h"

namespace playtest {
namespace {

// Seconds allowed for a panel to open or close, and for a level to rise after a purchase.
constexpr float PanelPatience = 0.6f;
constexpr int MostDrags = 4;
constexpr int MostScrolls = 2;
constexpr float HandPatience = 5;

bool ReachesMap(Vec2 point) {
    // The topmost object has to be the map's own touch surface; with a button or panel over the
    // point, a tap would go there instead.
    const Handle<SceneObject> hit = HitTest::TopmostAt(point);
    return hit && hit->Get<UIGamingTouch>();
}

bool OpenPanel(Driver& driver, Vec2 cell, const std::string& panel) {
    TapCell(driver, cell);
    return driver.WaitUntil([&] { return IsShown(panel); }, PanelPatience);
}

// A purchase closes its panel; one that stays has refused.
bool Leave(Driver& driver, const std::string& panel) {
    // Asks FindAll rather than IsShown, because a panel that is fading out no longer counts as
    // shown but is still there.
    const auto gone = [&] { return driver.WaitUntil([&] { return FindAll(panel).empty(); }, PanelPatience); };
    if (gone()) return true;
    driver.TryTap(panel + "/Close");
    // Gives the panel time to go before the next tap. The outcome is ignored, as the purchase has
    // already failed.
    gone();
    return false;
}

void BuyFromAnyTab(Driver& driver, TowerType type) {
    const std::string row = fmt::format("UIDeviceCreate/{}", ToString(type));
    // Tries the tab that is open first, then Tab1, Tab2 and so on, until a tab cannot be tapped.
    // Giving up is silent; Build notices it by the unchanged number of free cells.
    for (int tab = 1; !driver.TryTap(row + "/Buy"); ++tab) {
        // The row may lie further down its list.
        for (int scrolls = 0; scrolls < MostScrolls && !FindAll(row).empty(); ++scrolls) {
            // The row's grandparent serves as the visible list, and the drag runs 400 units
            // through its centre.
            const Vec2 list = FindAll(row).front()->Parent()->Parent()->Get<Rect>()->CanvasBox().Center();
            driver.Drag(list - Vec2{0, 200}, list + Vec2{0, 200}, 0.2f);
            if (driver.TryTap(row + "/Buy")) return;
        }
        if (!driver.TryTap(fmt::format("UIDeviceCreate/Tab{}", tab))) return;
    }
}

}  // namespace

void TapCell(Driver& driver, Vec2 cell) {
    const Vec2 middle = CanvasSize * 0.5f;
    // Worked out anew at each use, because every drag moves the camera.
    const auto onScreen = [&] { return Camera::Main()->WorldToScreen(cell); };
    // Stops when the cell can be tapped, after four drags, or when something covers the middle,
    // where a drag would no longer move the map.
    for (int drags = 0; drags < MostDrags && !ReachesMap(onScreen()) && ReachesMap(middle); ++drags) {
        // Aims for the cell's mirror image about the middle, at most 400 units away. With the
        // middle at (500, 300) and the cell at (1100, 300), the mirror is (-100, 300) and the
        // finger stops at (100, 300).
        driver.Drag(middle, MoveTowards(middle, 2.0f * middle - onScreen(), 400), 0.25f);
    }
    if (ReachesMap(onScreen())) driver.Tap(onScreen());
}

bool Build(Driver& driver, TowerType type) {
    const Handle<SceneObject> room = Brennock::Instance()->GetPlayerRoom();
    const Handle<DoorTower> door = TowerManager::Instance().GetTower<DoorTower>(room);
    if (!door) return false;
    const std::vector<Vec2> cells = MapManager::Instance()->GetCanBuild(room);
    if (cells.empty()) return false;

    const bool shoots =
        type == TowerType::GunTower || type == TowerType::RocketGunTower || type == TowerType::DronesTower;
    // With a single free cell both ends are that cell.
    const auto [nearest, farthest] =
        std::ranges::minmax(cells, {}, [&](Vec2 cell) { return Distance(cell, door->Position()); });
    if (OpenPanel(driver, shoots ? nearest : farthest, "UIDeviceCreate")) BuyFromAnyTab(driver, type);
    Leave(driver, "UIDeviceCreate");
    // The room is checked again, since the match may have ended during the frames run above.
    return room && MapManager::Instance()->GetCanBuild(room).size() < cells.size();
}

bool Upgrade(Driver& driver, Handle<BaseTower> tower) {
    if (!tower) return false;
    const int level = tower->GetLevel();
    if (OpenPanel(driver, tower->GetTowerPos().front(), "UIDeviceUpgrade")) {
        driver.TryTap("UIDeviceUpgrade/Upgrade/Buy");
    }
    // A closed panel proves nothing by itself: if it never opened, Leave is true at once. The
    // level has to rise as well.
    return Leave(driver, "UIDeviceUpgrade") &&
           driver.WaitUntil([&] { return tower && tower->GetLevel() > level; }, PanelPatience);
}

// A hand on the screen lies where it points; one on the map points with its tip.
void TapGuideHand(Driver& driver) {
    const auto pointed = [] {
        return !FindAll("NoviceGuideDialogHandSpine").empty() || !FindAll("NoviceGuideHandSpine/Tip").empty();
    };
    if (!driver.WaitUntil(pointed, HandPatience)) throw StepFailed("the guide shows no hand");
    // The hand on the screen wins when both kinds are there.
    if (const auto onScreen = FindAll("NoviceGuideDialogHandSpine"); !onScreen.empty()) {
        return driver.Tap(onScreen.front()->Get<Rect>()->CanvasBox().Center());
    }
    TapCell(driver, FindAll("NoviceGuideHandSpine/Tip").front()->Position());
}

}  // namespace playtest
