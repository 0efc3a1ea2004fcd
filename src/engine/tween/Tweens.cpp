/*
 * Turns requests to move, scale, turn or shake an object into tween states held by the runner. The
 * makers all end in Progress, some by way of To, and read their start value when the tween begins,
 * not when it is made, so a later step of a sequence starts from where the earlier ones left the
 * object. Kill and Complete search just the runner's own list, so a tween inside a sequence is
 * reached through the sequence's target.
 */
#include "engine/tween/Tweens.h"

#include "engine/base/Random.h"
#include "engine/base/Service.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenRunner.h"

namespace engine::Tweens {
namespace {

// One of an object's vectors.
struct Property {
    Vec2 (SceneObject::*get)() const;
    void (SceneObject::*set)(Vec2);
};
constexpr Property WorldPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Property LocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Property LocalScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};

Tween Change(Handle<SceneObject> object, Property property, Vec2 end, float seconds) {
    return To(
        object, [=] { return (*object.*property.get)(); }, [=](Vec2 value) { (*object.*property.set)(value); }, end,
        seconds);
}

Tween MoveOnAxis(Handle<SceneObject> object, int axis, float end, float seconds) {
    const auto set = [=](float value) {
        // Reads the whole position anew at each step and replaces one axis, so something else may
        // move the other axis meanwhile.
        Vec2 position = object->LocalPosition();
        position[axis] = value;
        object->SetLocalPosition(position);
    };
    return To(
        object, [=] { return object->LocalPosition()[axis]; }, set, end, seconds);
}

// `turnFrom` gives the turn to make from the rotation it begins at.
Tween Turn(Handle<SceneObject> object, std::function<float(float)> turnFrom, float seconds) {
    // Shared because the two lambdas are stored apart: the one for the beginning writes the start,
    // the other reads it.
    auto start = std::make_shared<float>();
    return Progress(
        object, seconds, [=](float done) { object->SetLocalRotation(*start + turnFrom(*start) * done); },
        [=] { *start = object->LocalRotation(); });
}

// Swings the property through ever smaller offsets, from its start value back to it.
Tween Swing(Handle<SceneObject> object, Property property, float seconds, int vibrato,
            const std::function<Vec2(int)>& offsetOfSwing) {
    // At least two, so that there is an offset between the two resting ends. A vibrato of 10 over
    // half a second gives 5 swings and 6 offsets: the first and last stay zero, the four between
    // are scaled by 1, 0.8, 0.6 and 0.4.
    const int swings = std::max(static_cast<int>(vibrato * seconds), 2);
    std::vector<Vec2> offsets(swings + 1, Vec2(0));
    for (int i = 1; i < swings; ++i) offsets[i] = offsetOfSwing(i) * (1 - static_cast<float>(i - 1) / swings);

    auto start = std::make_shared<Vec2>();
    const auto apply = [=](float done) {
        // When `done` is 1 the product is one past the last swing; the clamp keeps the last one,
        // and `within` comes out as 1.
        const int swing = std::clamp(static_cast<int>(done * swings), 0, swings - 1);
        const float within = Ease(Easing::InOutSine, done * swings - swing);
        (*object.*property.set)(*start + Lerp(offsets[swing], offsets[swing + 1], within));
    };
    // Each swing is eased by itself, so the tween as a whole must run evenly.
    return Progress(object, seconds, apply, [=] { *start = (*object.*property.get)(); }).Eased(Easing::Linear);
}

}  // namespace

Tween Progress(Owner target, float seconds, std::function<void(float)> apply, std::function<void()> begin) {
    TweenState& tween = Service<TweenRunner>().Add(target);
    tween.seconds = std::max(seconds, 0.f);
    tween.apply = std::move(apply);
    tween.begin = std::move(begin);
    return Tween(tween);
}

Tween Move(Handle<SceneObject> object, Vec2 position, float seconds) {
    return Change(object, WorldPosition, position, seconds);
}

Tween LocalMove(Handle<SceneObject> object, Vec2 position, float seconds) {
    return Change(object, LocalPosition, position, seconds);
}

Tween LocalMoveX(Handle<SceneObject> object, float x, float seconds) {
    return MoveOnAxis(object, 0, x, seconds);
}

Tween Scale(Handle<SceneObject> object, Vec2 scale, float seconds) {
    return Change(object, LocalScale, scale, seconds);
}

Tween Scale(Handle<SceneObject> object, float scale, float seconds) {
    return Scale(object, Vec2(scale), seconds);
}

Tween LocalRotate(Handle<SceneObject> object, float degrees, float seconds) {
    return Turn(
        object, [=](float start) { return DeltaAngle(start, degrees); }, seconds);
}

Tween ShakePosition(Handle<SceneObject> object, Vec2 strength, float seconds, int vibrato, float randomness) {
    float angle = Random::Cosmetic(0, 360);
    // Swing fills its table before it returns, so the lambda may hold `angle` by reference. With a
    // randomness of 90, each direction lies 90 to 270 degrees on from the one before.
    return Swing(object, LocalPosition, seconds, vibrato, [&](int) {
        angle += 180 + Random::Cosmetic(-randomness, randomness);
        return Rotated({1, 0}, angle) * strength;
    });
}

void Kill(const Owner& target) {
    for (const auto& tween : Service<TweenRunner>().Playing()) {
        // Only marks it: onComplete is not called, and the runner drops it at the end of its next
        // Advance.
        if (tween->target == target) tween->over = true;
    }
}

void Complete(const Owner& target) {
    for (const auto& tween : Service<TweenRunner>().Playing()) {
        // An endless tween has no last moment to show, so it stops as it is, without onComplete.
        if (tween->target == target) tween->Complete();
    }
}

int PlayingCount() {
    return static_cast<int>(Service<TweenRunner>().Playing().size());
}

}  // namespace engine::Tweens
