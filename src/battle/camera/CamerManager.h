#pragma once

#include <memory>
#include <vector>

#include "battle/camera/CameraMoveController.h"
#include "core/singletons/SingletonYorn.h"
#include "engine/render/camera/VirtualCamera.h"

namespace engine {
class Collider;
}

namespace game {

// The battle's camera and the three views that it takes: following the user's miner; free, to drag or to look at
// someone else; and the close-up of the dying boss. It is loaded at start-up and serves every match.
class CamerManager : public SingletonYorn<CamerManager> {
public:
    static constexpr int LIVE_PRIORITY = 10;
    static constexpr const char* ASSET_PATH = "Assets/Asset/GameComn/Prefab/CamerManager.prefab";

    // Ends when the rig is in place.
    static Routine Init();
    void SetData();

    void SetActiveCam(Handle<VirtualCamera> camera);
    void ChangePlayerLook(Handle<SceneObject> target);
    void SetBorder(Handle<Collider> border);
    // Jumps to where the target is now, and stays there.
    void ChangeOtherLook(Handle<SceneObject> target);
    void StartMoveCam();
    void StopMoveCam(Handle<SceneObject> target);
    void ZombieDeadCamAnim(Handle<SceneObject> boss, Callback<> onFinished);
    // At the end of a match: stops the drag and the close-up, whose completion is then never called.
    void Reset();
    Handle<CameraMoveController> GetCameraMoveController() const { return moveController; }

    Handle<Camera> mainCam;
    Handle<VirtualCamera> main_vir_cam;
    Handle<VirtualCamera> other_vir_cam;
    Handle<VirtualCamera> zombieDead_vir_cam;
    Handle<CameraMoveController> moveController;
    std::vector<Handle<VirtualCamera>> all_cams;
    Handle<VirtualCamera> activeCam;

private:
    // Owns the close-up's delay and tween.
    std::unique_ptr<Tracked> closeUp;
};

}  // namespace game
