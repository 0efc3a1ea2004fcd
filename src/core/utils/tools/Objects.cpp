/*
 * Changes scene objects, widgets and renderers in single steps, apart from the counting text,
 * which a routine updates over time. ShowDiceEx starts that routine and returns its handle, which
 * the caller passes back as `running` next time.
 */
#include "core/utils/Tools.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Text.h"

namespace game::Tools {
namespace {

// The parameters are values and not references, because the routine goes on after the call that
// started it has returned.
Routine CountRolls(Handle<Text> text, int targetValue, int changeCount, float spaceTime, int curValue) {
    const auto show = [text](int count, bool one) { text->SetText(fmt::format("+ {} Roll{}", count, one ? "" : "s")); };
    float lastGoldCount = curValue;
    // A fraction is kept so that the steps spread evenly: from 0 to 10 in 4 steps adds 2.5 each
    // time and shows 2, 5, 7 and 10.
    const float onceAddCount = static_cast<float>(targetValue - curValue) / changeCount;
    for (int step = 0; step < changeCount; ++step) {
        lastGoldCount += onceAddCount;
        show(static_cast<int>(lastGoldCount), static_cast<int>(lastGoldCount) < 2);
        co_await Seconds(spaceTime);
    }
    // The running sum can be off by rounding, so the exact target is written last. It is also all
    // that shows when changeCount is 0 or less.
    show(targetValue, targetValue == 1);
}

}  // namespace

void SetActive(Handle<SceneObject> object, bool isActive) {
    // Compares with the object's own flag and calls on only when that changes.
    if (object && object->IsActiveSelf() != isActive) object->SetActive(isActive);
}

void SetCanvasGroup(Handle<CanvasGroup> group, bool value) {
    if (group) group->SetShown(value);
}

void MoveAway(SceneObject& object) {
    object.SetPosition({10000, 10000});
}

void ChangeLayer(SceneObject& object, int layer) {
    object.Visit([layer](SceneObject& part) { part.layer = layer; });
}

void SetRectTransCenter(Rect& rect) {
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
}

void SetRectTransAllStretch(Rect& rect) {
    // Anchors on opposite corners of the parent make the rectangle follow the parent's size.
    rect.SetAnchors({0, 0}, {1, 1});
}

void SetTextEnoughColor(Text& text) {
    text.style.color = Color::Hex(0xb4460a);
}

void SetTextNotEnouchColor(Text& text) {
    text.style.color = Color::Hex(0xff9a00);
}

void ChangeAnimtorSpeed(ClipPlayer& animator, float speed) {
    animator.timeScale = speed;
}

void ResetAllTriggers(ClipPlayer&) {}

void SetMaterialColor(SpriteRenderer& renderer, Color color, const std::string& property) {
    if (property == "_Color") renderer.color = color;
}

void SetMaterialTexture(SpriteRenderer& renderer, Asset<Sprite> texture) {
    SetMaterialTC(renderer, std::move(texture), colors::White);
}

void SetMaterialTC(SpriteRenderer& renderer, Asset<Sprite> texture, Color color) {
    renderer.sprite = std::move(texture);
    renderer.color = color;
}

Vec2 Convert2DTo3D(Handle<Camera> screenCamera, Vec2 position) {
    // With a camera, the position is a world point that goes through that camera's screen; without
    // one it is taken as a screen point already. The main camera must exist in both cases.
    return Camera::Main()->ScreenToWorld(screenCamera ? screenCamera->WorldToScreen(position) : position);
}

RoutineHandle ShowDiceEx(RoutineHandle running, Handle<Text> text, int targetValue, int changeCount, float spaceTime,
                         int curValue) {
    // The old count has to stop first, or two routines would write to the same text in turn.
    running.Stop();
    return StartRoutine(text, CountRolls(text, targetValue, changeCount, spaceTime, curValue));
}

}  // namespace game::Tools
