/*
 * Registers a builder function under a scene number and then loads that number, once for the game
 * and once for the editor. The game's builder creates the managers one after another, and later
 * steps reach earlier ones through their instances.
 */
#include "app/Launch.h"

#include "battle/editor/CreateMapManager.h"
#include "battle/map/MapManager.h"
#include "battle/match/Brennock.h"
#include "core/debug/TestingDebugManager.h"
#include "core/pools/ObjectPool.h"
#include "core/sound/SoundManager.h"
#include "core/startup/GameManager.h"
#include "core/ui/UIManager.h"
#include "engine/assets/Template.h"
#include "platform/Platform.h"

namespace game {
namespace {

constexpr int GameScene = 0;
constexpr int EditorScene = 1;
constexpr const char* SplashPath = "Assets/Asset/Menu/Prefabs/UISplash.prefab";

void BuildGameScene() {
    Scene::Create("SoundManager").Add<SoundManager>();
    Scene::Create("TestingDebugManager").Add<TestingDebugManager>();

    Scene::Build("UIRoot", UIManager::Build);
    // The splash hangs under the UIManager's loadingRoot, so UIRoot has to be built first.
    Assets::Get<Template>(SplashPath)->Instantiate(UIManager::Instance()->loadingRoot);

    Scene::Build("GameManager", [](Builder root) {
        root.Add<GameManager>().camera_root = root.Child("CameraRoot");
        root.Add<ObjectPool>();
    });
    Scene::Create("MapManager").Add<MapManager>();
    Scene::Create("Brennock").Add<Brennock>();
}

}  // namespace

void LaunchGame() {
    platform::Install();
    Scene::Define(GameScene, BuildGameScene);
    Scene::Load(GameScene);
}

void LaunchEditor(const std::string& map) {
    // The map is captured by copy, because the builder can run after the caller's string is gone.
    Scene::Define(EditorScene, [map] { CreateMapManager::BuildScene(map); });
    Scene::Load(EditorScene);
}

}  // namespace game
