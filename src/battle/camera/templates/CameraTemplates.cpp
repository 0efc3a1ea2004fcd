/*
 * Builds the match's camera objects and registers the builder under the manager's asset path. One
 * real camera and three virtual ones hang under the root, whose CameraRig is given all four.
 */
#include "battle/camera/CamerManager.h"
#include "engine/assets/Template.h"
#include "engine/render/camera/CameraRig.h"

namespace game {
namespace {

constexpr float FollowLag = 0.08f;

void BuildCameras(Builder root) {
    auto& manager = root.Add<CamerManager>();
    manager.mainCam = root.Child("MainCamera").Add<Camera>();
    manager.main_vir_cam = root.Child("MainView").Add<VirtualCamera>();
    manager.main_vir_cam->lag = FollowLag;
    const Builder other = root.Child("OtherView");
    manager.other_vir_cam = other.Add<VirtualCamera>();
    other.Add<CameraMoveController>();
    manager.zombieDead_vir_cam = root.Child("ZombieDeadView").Add<VirtualCamera>();

    // The rig copies its handles from the manager, so the manager's fields must be filled first.
    auto& rig = root.Add<CameraRig>();
    rig.camera = manager.mainCam;
    rig.virtualCameras = {manager.main_vir_cam, manager.other_vir_cam, manager.zombieDead_vir_cam};
}

const RegisterTemplates templates{{CamerManager::ASSET_PATH, BuildCameras}};

}  // namespace
}  // namespace game
