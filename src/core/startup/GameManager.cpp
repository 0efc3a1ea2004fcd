/*
 * Drives the start-up as a chain of coroutines and afterwards serves the frame loop. OnStart leads
 * through GameEnter to GameEnterCor, which awaits AppStartCor: count, load, check the tables, set
 * up the managers, then the UI, then the services. AppRestart runs AppStartCor again without the
 * menu and save notices of GameEnterCor. The flag screensReady ties the two halves together:
 * OnUpdate ignores its keys until the UI is up.
 */
#include "core/startup/GameManager.h"

#include "battle/camera/CamerManager.h"
#include "core/assets/AssetManager.h"
#include "core/debug/LogConsole.h"
#include "core/events/EventManager.h"
#include "core/saves/SaveDataMgr.h"
#include "core/saves/SaveNotices.h"
#include "core/startup/LoadResManager.h"
#include "core/startup/PhoneManager.h"
#include "core/startup/RestartCover.h"
#include "core/time/ThreadUtil.h"
#include "core/time/TimeManager.h"
#include "core/ui/UIManager.h"
#include "data/DataManager.h"
#include "data/PlayerDataManager.h"
#include "engine/input/Input.h"
#include "screens/match/popups/UIWarning.h"
#include "net/server/NetworkManager.h"
#include "sdk/SDKManager.h"
#include "net/server/AccountManager.h"
#include "screens/menu/UIMain.h"
#include "towers/effects/TowerAnimController.h"

namespace game {
namespace {

constexpr int NeverSleep = -1;

void ShowMainMenu() {
    UIMain::Show(0, 0, 0, false);
}

}  // namespace

void GameManager::OnStart() {
    PhoneManager::Instance().PerformanceAnalysis();
    // The focus that the app starts with is the first notice.
    OnApplicationFocus(Service<Input>().HasFocus());
    GameEnter();
}

// Returns at once; completeLoad turns true some frames later, when the routine has been through
// every stage.
void GameManager::GameEnter() {
    completeLoad = false;
    StartRoutine(this, GameEnterCor());
}

Routine GameManager::GameEnterCor() {
    co_await NextFrame();
    co_await AppStartCor();
    // Set before the menu opens, so code run by the menu already sees the load as complete.
    completeLoad = true;
    ShowMainMenu();
    // Said over the menu once the splash has gone, before the player goes anywhere: this session's progress may
    // not be kept.
    while (Scene::Find("UISplash")) co_await NextFrame();
    SaveNotices::Instance().CheckFolder(SaveDataMgr::ROOTPATH());
    SaveNotices::Instance().ScreensReady();
}

Routine GameManager::AppStartCor() {
    Log::Info("App Start");
    // Reset here rather than in GameEnter, so that a restart also shuts off the keys in OnUpdate
    // until the UI has been set up again.
    isShowMainPage = m_configDone = screensReady = false;
    // The total has to be known before DoLoad, which waits until the count of loaded items equals
    // it.
    co_await LoadResManager::Instance().InitTotalCount();
    co_await LoadResManager::Instance().DoLoad();
    DataManager::Instance().CheckTables();
    co_await InitManagers();
    co_await UIManager::Instance()->Init();
    screensReady = true;
    StartServices();
}

Routine GameManager::InitManagers() {
    DataManager::Instance().InitGlobal();
    // Tells others that the global values can be read, hence after InitGlobal and ahead of the
    // managers below.
    m_configDone = true;
    SaveDataMgr::Initialize({this, &GameManager::onSaveVersionChange});
    ThreadUtil::Init();
    AssetManager::Init();
    NetworkManager::Init();
    PlayerDataManager::Instance().Init();
    TowerAnimController::Instance().Init();
    co_await CamerManager::Init();
}

void GameManager::StartServices() {
    TimeManager::Instance().Init();
    SDKManager::Instance().Init();
    EventManager::Instance().PostEvent(GameEventType::PreLoadDone);
    Application::Controls().sleepTimeout = NeverSleep;
    StartTime();
}

// The seconds are counted in local time, not UTC: at 1000.6 s UTC in a zone one hour ahead, the
// clock is synced to 4601.
void GameManager::StartTime() {
    const auto sinceEpoch = ToLocalTime(Time::UtcNow()).time_since_epoch();
    TimeManager::Instance().Sync(std::chrono::round<std::chrono::seconds>(sinceEpoch).count());
}

void GameManager::OnUpdate() {
    const Input& input = Service<Input>();
    if (input.FocusChanged()) OnApplicationFocus(input.HasFocus());
    // Runs before the screensReady test, so registered callbacks are called during loading as well
    // and can't count on the UI being there.
    RunUpdateEvent();
    if (!screensReady) return;
    if (input.KeyPressed("T")) ShowMainMenu();
    if (input.KeyPressed("V")) UIWarning::Show();
}

void GameManager::OnApplicationFocus(bool hasFocus) {
    // The exchange must stay on the left of ||: it clears isfirst on the first notice whether or
    // not that notice brings focus.
    if (std::exchange(isfirst, false) || !hasFocus) return;
    if (!AccountManager::Instance().GetUserID().empty()) Log::Info("OnApplicationFocus");
}

void GameManager::OnDestroy() {
    Log::Info("gamemanager destroy");
}

// An empty handle, or one whose object is already gone, is ignored.
void GameManager::GameDestroy(Handle<SceneObject> object) {
    if (object) object->Destroy();
}

// Listeners are told first. The stages start only from the callback, once the cover hangs under
// the UI root, so that it is in place before loading begins.
void GameManager::AppRestart() {
    EventManager::Instance().PostEvent(GameEventType::AppWillRestart);
    AssetManager::Instantiate(RestartCover::Path, {this, [this](Handle<SceneObject> cover) {
                                                       cover->SetParent(UIManager::Instance()->uiRoot(), Keep::Local);
                                                       StartRoutine(this, AppStartCor());
                                                   }});
}

void GameManager::AddDebugConsole() {
    AssetManager::Instantiate(LogConsole::Path, {this, [](Handle<SceneObject> console) { Scene::Copy(*console); }});
}

}  // namespace game
