/*
 * Sets up the map editor: it turns a map name into a plan, paints that plan into a grid, and adds
 * scenery, camera, UI root and the entry object. The grid and its key go to the MapManager, which
 * saves from them later. Once the scene runs, a start-up routine initialises the services in turn
 * and opens the save panel, which offers openedName.
 */
#include "battle/editor/CreateMapManager.h"

#include "battle/editor/DrawingGrid.h"
#include "battle/editor/UITest.h"
#include "battle/map/scenery/Scenery.h"
#include "core/assets/AssetManager.h"
#include "core/events/EventManager.h"
#include "core/files/LanguageManager.h"
#include "core/time/ThreadUtil.h"
#include "core/time/TimeManager.h"
#include "core/ui/UIManager.h"
#include "engine/render/camera/Camera.h"
#include "engine/system/Files.h"
#include "net/server/NetworkManager.h"

namespace game {

std::string CreateMapManager::PlanKeyOf(const std::string& map) {
    // Far more than a map's name, and short of what a file system takes.
    constexpr std::size_t LongestName = 200;
    // Both "2" and "Map2" give "Map2". The length is checked after this, so a name given without
    // the prefix has 197 characters at most.
    const std::string name = map.starts_with("Map") ? map : "Map" + map;
    if (!MapManager::IsPlainFileName(name) || name.size() > LongestName) {
        throw std::runtime_error(fmt::format(
            "--editor {} names no map: a map is named as Map2 or 2 are, without a folder", Log::Quote(map)));
    }
    return MapPlan::KeyOf(name);
}

void CreateMapManager::BuildScene(const std::string& map) {
    MapManager& mapManager = Scene::Create("MapManager").Add<MapManager>();
    // The name comes from the command line: it becomes a key inside the guard, so that a bad one ends the start
    // in one line like a bad plan.
    std::filesystem::path file;
    try {
        const std::string key = PlanKeyOf(map);
        file = Assets::Path(key);
        const MapPlan plan(Files::Read(file, MapPlan::LongestFile));
        mapManager.grid = CreateDrawingGrid(plan);
        mapManager.gridSource = key;
        Scene::Build("BackGround", [plan](Builder root) { BuildScenery(root, plan); });
        // The half height grows with the plan's width: a plan twice as wide gets twice the value.
        Scene::Create("Camera").Add<Camera>().halfHeight = plan.WorldSize().x / Camera::ViewSize(1).x;
    } catch (const std::exception& error) {
        // With no path yet, the error came from the name and stands alone; later errors get the
        // file in front, since a plan's own message need not name it.
        Fatal(file.empty() ? std::string(error.what()) : fmt::format("{}: {}", file.string(), error.what()));
    }
    Scene::Build("UIRoot", UIManager::Build);
    auto& editor = Scene::Create("CreateMapManager").Add<CreateMapManager>();
    editor.mapManager = mapManager;
    editor.openedName = file.stem();
}

Routine CreateMapManager::AppStartCor() {
    Log::Info("App Start");
    m_configDone = true;
    ThreadUtil::Init();
    LanguageManager::Init();
    AssetManager::Init();
    Log::Info("GameConfigs.Init success");
    NetworkManager::Init();
    Log::Info("CameraManager.Init success");
    // The routine waits here, as UITest::Show at the end needs a UIManager that is ready to show
    // views.
    co_await UIManager::Instance()->Init();
    Log::Info("UIManager.Instance init success");
    TimeManager::Instance().Init();
    Log::Info("SDK init Success");
    EventManager::Instance().PostEvent(GameEventType::PreLoadDone);
    UITest::Show();
}

}  // namespace game
