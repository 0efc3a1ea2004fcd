/*
 * Turns the first touch of a frame into calls on handler components. Update fills the shared event
 * and picks a step: Press chooses the receivers for press, click and drag, Move decides when the
 * press has become a drag, and Release delivers what is left. The receivers are looked up once, at
 * the press, so a drag keeps going to the same object wherever the finger wanders.
 */
#include "engine/ui/pointer/Pointer.h"

#include "engine/base/Frame.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/input/Input.h"
#include "engine/ui/pointer/HitTest.h"

namespace engine {
namespace {

template <class Handler>
void Send(Handle<SceneObject> receiver, void (Handler::*hook)(const PointerEvent&), PointerEvent event) {
    if (!receiver) return;
    // A handler may add or destroy components, its own included.
    std::vector<Handle<Component>> components;
    for (const auto& component : receiver->Components()) components.emplace_back(*component);
    for (const Handle<Component>& component : components) {
        const Handle<Handler> handler = component.template As<Handler>();
        // Tested just before each call, so a component that an earlier hook has disabled is passed
        // over.
        if (handler && component->IsActiveAndEnabled()) Guarded("a pointer event", [&] { (*handler.*hook)(event); });
    }
}

}  // namespace

Pointer::Pointer() {
    Service<Input>();
    Frame::On(Phase::Pointer, {this, &Pointer::Update});
}

void Pointer::Update() {
    const std::optional<Touch> touch = Service<Input>().FirstTouch();
    if (!touch) return;
    event.position = touch->position;
    event.delta = touch->delta;
    if (touch->phase == TouchPhase::Began) return Press();
    // Comes before the release, so that the movement of the last frame can still start or continue
    // a drag.
    if (touch->delta != Vec2{0, 0}) Move();
    if (touch->phase == TouchPhase::Ended) Release();
}

void Pointer::Press() {
    event.pressPosition = event.position;
    travelled = false;
    hit = HitTest::TopmostAt(event.position);
    // An object that takes no input still blocks what lies beneath it: the press is dropped, not
    // passed on.
    if (hit && !HitTest::IsInteractable(*hit)) hit = nullptr;
    pressed = HitTest::Receiver<PressHandler>(hit);
    clicked = HitTest::Receiver<ClickHandler>(hit);
    dragged = HitTest::Receiver<DragHandler>(hit);
    Send(pressed, &PressHandler::OnPointerDown, event);
}

void Pointer::Move() {
    if (!travelled) {
        // From a press at (100, 100), a finger at (110, 110) has gone about 14.1 and may still
        // tap; at (112, 112) it has gone about 17 and drags.
        if (Distance(event.position, event.pressPosition) < DragThreshold) return;
        travelled = true;
        if (!dragged) return;
        // An object that handles both clicks and drags can still be clicked after a drag.
        if (clicked != dragged) clicked = nullptr;
        if (pressed != dragged) Send(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp, event);
        Send(dragged, &DragHandler::OnBeginDrag, event);
    }
    Send(dragged, &DragHandler::OnDrag, event);
}

void Pointer::Release() {
    // A button that shrinks under a resting finger is still the one that is tapped.
    const Handle<SceneObject> under = HitTest::TopmostAt(event.position, travelled ? nullptr : hit.Get());
    if (!under || !HitTest::IsInteractable(*under) || HitTest::Receiver<ClickHandler>(under) != clicked)
        clicked = nullptr;

    // The member is emptied before the handlers run, so the same press cannot be ended twice.
    Send(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp, event);
    Send(std::exchange(clicked, nullptr), &ClickHandler::OnPointerClick, event);
    if (travelled) Send(dragged, &DragHandler::OnEndDrag, event);
    dragged = nullptr;
}

}  // namespace engine
