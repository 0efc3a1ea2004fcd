#pragma once

#include "core/singletons/SingletonMono.h"
#include "core/time/NamedCallbacks.h"
#include "core/time/UniqueName.h"

namespace game {

// The entry object of the first scene: runs the staged start-up, then shows the main menu. It also carries the
// named per-frame callbacks and the time scale.
class GameManager : public SingletonNotDestory<GameManager> {
public:
    using OnUpdateAction = Callback<>;

    // Values of the global table, read during start-up.
    static inline int Drone_stay_radius = 0;
    static inline int Min_protect_time = 0;

    // Ignored when the name is taken; see UniqueName. A change made during the frame's run counts from the next.
    void RegistUpdateEvent(const std::string& name, OnUpdateAction action) { onUpdate.Add(name, std::move(action)); }
    void UnRegistUpdateEvent(const std::string& name) { onUpdate.Remove(name); }
    void RunUpdateEvent() { onUpdate.Run(); }
    int UpdateEventCount() const { return onUpdate.Count(); }

    static void SetTimeScale(float value) { Time::SetScale(value); }
    static float GetTimeScale() { return Time::Scale(); }
    static void GameDestroy(Handle<SceneObject> object);

    void GameEnter();
    // Runs the stages again under the login screen.
    void AppRestart();
    void AddDebugConsole();
    // Starts the tick clock from the machine's wall clock.
    void StartTime();
    void RefreshInfo() {}
    void OnApplicationFocus(bool hasFocus);

    // The camera rig places itself under this.
    Handle<SceneObject> camera_root;
    bool completeLoad = false;
    bool isShowMainPage = false;
    bool m_configDone = false;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Routine GameEnterCor();
    Routine AppStartCor();
    Routine InitManagers();
    void StartServices();
    // No record needs converting yet.
    void onSaveVersionChange(const std::string& /*old_vrsion*/, const std::string& /*new_version*/) {}

    NamedCallbacks<> onUpdate;
    bool screensReady = false;
    bool isfirst = true;
};

}  // namespace game
