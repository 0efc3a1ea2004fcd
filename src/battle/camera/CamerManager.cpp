/*
 * Switches the battle between its views by priority: SetActiveCam lowers all three virtual cameras
 * and raises one. Init loads the rig and SetData gathers its cameras and the drag controller,
 * which the other methods need, so nothing else may be called before Init has ended. Dragging and
 * the boss's close-up each use a camera of their own, and Reset returns to the one that follows
 * the miner.
 */
#include "battle/camera/CamerManager.h"

#include "core/assets/AssetManager.h"
#include "core/events/EventManager.h"
#include "core/startup/GameManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/camera/CameraRig.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

constexpr float CloseUpZoom = 1.7f;
constexpr float CloseUpDelay = 1, CloseUpSeconds = 1;

}  // namespace

Routine CamerManager::Init() {
    Tracked waiting;
    bool loaded = false;
    // The callback writes to locals of this coroutine by reference; they live on because the
    // coroutine waits below until loaded is set.
    AssetManager::GetGameObjectAsync(ASSET_PATH, {waiting, [&](SceneObject& rig) {
                                                      rig.SetParent(GameManager::Instance()->camera_root);
                                                      Instance()->SetData();
                                                      loaded = true;
                                                  }});
    co_await Until([&] { return loaded; });
}

void CamerManager::SetData() {
    all_cams = {main_vir_cam, other_vir_cam, zombieDead_vir_cam};
    moveController = other_vir_cam->Object().Get<CameraMoveController>();
}

void CamerManager::SetActiveCam(Handle<VirtualCamera> camera) {
    // All drop to 0 before one is raised, so two views never tie at the live priority.
    for (const Handle<VirtualCamera>& other : all_cams) other->priority = 0;
    camera->priority = LIVE_PRIORITY;
    activeCam = camera;
}

void CamerManager::ChangePlayerLook(Handle<SceneObject> target) {
    main_vir_cam->follow = target;
    SetActiveCam(main_vir_cam);
}

void CamerManager::SetBorder(Handle<Collider> border) {
    // A null border lifts the limit. The close-up camera is left without one in either case.
    main_vir_cam->border = other_vir_cam->border = border ? std::optional(border->Bounds()) : std::nullopt;
}

void CamerManager::ChangeOtherLook(Handle<SceneObject> target) {
    const Vec2 position = target->Position();
    other_vir_cam->Object().SetPosition(position);
    SetActiveCam(other_vir_cam);
    EventManager::Instance().PostEvent(GameEventType::CameraMove, {position.x, position.y});
}

void CamerManager::StartMoveCam() {
    // The free view starts where the following view stands, so the picture does not jump when a
    // drag begins.
    other_vir_cam->Object().SetPosition(main_vir_cam->Position());
    SetActiveCam(other_vir_cam);
    moveController->StartMove();
}

void CamerManager::StopMoveCam(Handle<SceneObject> target) {
    ChangePlayerLook(target);
    moveController->StopMove();
}

void CamerManager::ZombieDeadCamAnim(Handle<SceneObject> boss, Callback<> onFinished) {
    moveController->StopMove();
    // An earlier close-up leaves this camera zoomed in, so its size is set back before the next
    // one starts.
    zombieDead_vir_cam->halfHeight = Camera::UsualHalfHeight;
    zombieDead_vir_cam->Object().SetPosition(boss->Position());
    SetActiveCam(zombieDead_vir_cam);

    // Replacing the owner drops a close-up still running, together with its completion callback.
    closeUp = std::make_unique<Tracked>();
    const Handle<VirtualCamera> camera = zombieDead_vir_cam;
    // A smaller half height means a closer view: a usual value of 8.5 would shrink to 8.5 / 1.7 =
    // 5.
    Tweens::To(
        closeUp.get(), [=] { return camera->halfHeight; }, [=](float size) { camera->halfHeight = size; },
        Camera::UsualHalfHeight / CloseUpZoom, CloseUpSeconds)
        .Delayed(CloseUpDelay)
        .OnComplete(onFinished);
}

void CamerManager::Reset() {
    closeUp.reset();
    moveController->StopMove();
    moveController->OnPointerUp();
    // The next match opens on its miner, instead of gliding over from wherever this one ended.
    SetActiveCam(main_vir_cam);
    Object().Get<CameraRig>()->Cut();
}

}  // namespace game
