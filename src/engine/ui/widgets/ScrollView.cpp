/*
 * Moves the content's anchored position and holds it to Range, which is worked out afresh from the
 * current rectangles. During a drag the content is placed straight from the finger while
 * OnLateUpdate measures its velocity; otherwise OnLateUpdate lets the wheel and then Glide move
 * it. At its end it compares position and size with the last ones reported, so listeners also hear
 * of changes made from outside.
 */
#include "engine/ui/widgets/ScrollView.h"

#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/pointer/HitTest.h"

namespace engine {
namespace {

constexpr float SpeedKeptASecond = 0.1f;
constexpr float SlowestGlide = 8;
constexpr float SpringRate = 14;
constexpr float SpeedSmoothing = 20;
constexpr float PullBeyondEnd = 0.35f;
constexpr float WheelStep = 140;

Vec2 Within(Box range, Vec2 position) {
    return glm::clamp(position, range.min, range.max);
}

}  // namespace

Box ScrollView::Range() const {
    const Box view = viewport->LocalBox(), own = content->LocalBox();
    const Vec2 anchor = content->Object().LocalPosition() - content->AnchoredPosition();
    // Content smaller than the view rests where its pivot says.
    const Vec2 spare = glm::max(view.Size() - own.Size(), 0.0f);
    const Vec2 high = view.min - own.min - anchor + spare * content->Pivot();
    // Along one axis, with view and content both starting at 0 and no anchor offset, a view of 100
    // and content of 300 give the range -200 to 0.
    return {high - glm::max(own.Size() - view.Size(), 0.0f), high};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Box range = Range();
    const Vec2 travelled = range.max - content->AnchoredPosition(), length = range.Size();
    // In a range of -200 to 0, content at -50 has travelled 50 of 200, which is 0.25. An axis with
    // nothing to scroll reports 0 instead of dividing by zero.
    return {length.x > 0 ? travelled.x / length.x : 0, length.y > 0 ? travelled.y / length.y : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // Range depends on the content's size, so the layout has to be up to date first.
    RebuildLayout(Object());
    const Box range = Range();
    // Axes is 1 or 0 for each axis, so the mix takes the new position where the view scrolls and
    // keeps the old one elsewhere.
    content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), range.max - range.Size() * position, Axes()));
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    dragging = true;
    // Measured from where the finger was a frame ago, so that the OnDrag that follows with the
    // same event moves the content by this frame's delta.
    grabOffset = content->AnchoredPosition() - viewport->ToLocal(event.position - event.delta);
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging) return;
    Vec2 wanted = grabOffset + viewport->ToLocal(event.position);
    // Pulled 100 beyond its end, elastic content goes only 35 beyond; clamped content stays at the
    // end.
    if (ends != Ends::Free) wanted = Lerp(Within(Range(), wanted), wanted, ends == Ends::Elastic ? PullBeyondEnd : 0);
    content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), wanted, Axes()));
}

void ScrollView::OnDisable() {
    dragging = false;
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::Delta(TimeMode::Unscaled);
    if (!dragging) {
        FollowWheel();
        Glide(seconds);
    } else if (inertia && seconds > 0) {
        // Smoothed so that one uneven frame does not decide the throw: at 60 frames a second, each
        // adds a third of the new speed. Without inertia the velocity stays at the zero set when
        // the drag began.
        velocity =
            Lerp(velocity, (content->AnchoredPosition() - lastPosition) / seconds, Clamp01(seconds * SpeedSmoothing));
    }
    if (content->AnchoredPosition() == lastPosition && content->Size() == lastSize) return;
    lastPosition = content->AnchoredPosition();
    lastSize = content->Size();
    onValueChanged(NormalizedPosition());
}

void ScrollView::Glide(float seconds) {
    // The power makes the decay independent of the frame rate: a tenth of the speed is left after
    // a second.
    velocity *= std::pow(SpeedKeptASecond, seconds);
    if (Length(velocity) < SlowestGlide) StopMovement();
    Vec2 position = content->AnchoredPosition() + velocity * seconds;
    if (const Vec2 beyond = (position - Within(Range(), position)) * Axes(); ends != Ends::Free && Length(beyond) > 0) {
        // Elastic content keeps about 0.79 of its overshoot in a frame of 1/60 s. Within 1 of the
        // end it snaps there, as clamped content does at once.
        const float left = ends == Ends::Elastic && Length(beyond) > 1 ? std::exp(-SpringRate * seconds) : 0;
        position -= beyond * (1 - left);
        velocity *= left * left;
    }
    if (position != content->AnchoredPosition()) content->SetAnchoredPosition(position);
}

void ScrollView::FollowWheel() {
    const Input& input = Service<Input>();
    if (!vertical || input.Wheel().y == 0) return;
    const Handle<SceneObject> hit = HitTest::TopmostAt(input.PointerPosition());
    if (!hit || !hit->IsUnder(Object())) return;
    const Vec2 position = content->AnchoredPosition();
    // The wheel stops at the ends even when `ends` is Free, and leaves x alone.
    content->SetAnchoredPosition({position.x, Within(Range(), position - input.Wheel() * WheelStep).y});
    StopMovement();
}

}  // namespace engine
