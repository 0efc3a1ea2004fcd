#pragma once

#include <type_traits>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/tween/TweenSequence.h"

namespace engine {

class SceneObject;

// Makes tweens. The first argument is the target: the tween ends with it, and Kill and Complete find it by it.
namespace Tweens {

// The most general form: calls `begin` once as it begins, then `apply` with the eased progress from 0 to 1.
Tween Progress(Owner target, float seconds, std::function<void(float)> apply, std::function<void()> begin = {});

// Any number, vector or colour: Tweens::To(this, [this] { return Size(); }, [this](float s) { SetSize(s); }, 5, 1)
template <class Get, class Set, class Value = std::decay_t<std::invoke_result_t<Get>>>
Tween To(Owner target, Get get, Set set, std::type_identity_t<Value> end, float seconds) {
    auto start = std::make_shared<Value>();
    return Progress(
        target, seconds, [=](float done) { set(done == 1 ? end : Lerp(*start, end, done)); }, [=] { *start = get(); });
}

// A field of the target: Tweens::To(*bar, &Image::fill, 1, 2)
template <class T, class Value, class Base>
Tween To(T& target, Value Base::*field, std::type_identity_t<Value> end, float seconds) {
    Value* value = &(target.*field);
    return To(
        &target, [value] { return *value; }, [value](Value next) { *value = next; }, end, seconds);
}

// For a component with an `alpha` or a `color`.
template <class T>
Tween Fade(T& target, float alpha, float seconds) {
    if constexpr (requires { target.alpha; }) {
        return To(target, &T::alpha, alpha, seconds);
    } else {
        return To(
            &target, [&] { return target.color.a; }, [&](float next) { target.color.a = next; }, alpha, seconds);
    }
}
template <class T>
Tween Tint(T& target, Color color, float seconds) {
    return To(target, &T::color, color, seconds);
}

Tween Move(Handle<SceneObject> object, Vec2 position, float seconds);
Tween LocalMove(Handle<SceneObject> object, Vec2 position, float seconds);
Tween LocalMoveX(Handle<SceneObject> object, float x, float seconds);
Tween Scale(Handle<SceneObject> object, Vec2 scale, float seconds);
Tween Scale(Handle<SceneObject> object, float scale, float seconds);
// The shortest way round.
Tween LocalRotate(Handle<SceneObject> object, float degrees, float seconds);

// Jitters round its place by up to `strength` on each axis, ever weaker. Each swing turns back on the one before,
// give or take `randomness` degrees.
Tween ShakePosition(Handle<SceneObject> object, Vec2 strength, float seconds, int vibrato = 10, float randomness = 90);

// Tween::Kill and Tween::Complete for every tween and sequence of that target.
void Kill(const Owner& target);
void Complete(const Owner& target);

int PlayingCount();

}  // namespace Tweens
}  // namespace engine
