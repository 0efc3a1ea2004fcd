#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/base/Callback.h"
#include "engine/base/Time.h"

namespace engine {

namespace detail {
struct Task;
}

// Work that runs across frames, written top to bottom:
//
//     Routine Door::Flash() {
//         co_await Seconds(0.2f);
//         co_await Fade();  // another routine, to its end
//     }
//     StartRoutine(this, Flash());
//
// Write routines as functions, not as lambdas with captures, and take their arguments by value: both would be gone
// after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct BackToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
    };

    struct promise_type {
        detail::Task* task = nullptr;
        Frame caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        BackToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine();

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller);
    void await_resume() const;

private:
    friend struct detail::Task;
    explicit Routine(Frame frame) : frame(frame) {}
    Frame frame;
};

// Refers to a started routine. Harmless when empty or when the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Handle<detail::Task> task) : task(task) {}

    bool IsRunning() const;
    // A routine that stops itself still runs up to its next wait.
    void Stop() const;

private:
    Handle<detail::Task> task;
};

// Runs the routine at once up to its first wait, and from then on until it ends, is stopped or its owner dies.
// An owner that is merely inactive keeps its routines.
RoutineHandle StartRoutine(Owner owner, Routine routine);
int RunningRoutineCount();

RoutineHandle CallAfter(float seconds, Callback<> action, TimeMode mode = TimeMode::Scaled);
// The first call comes after one period.
RoutineHandle CallEvery(float seconds, Callback<> action, TimeMode mode = TimeMode::Scaled);

// Waits at least until the next frame, also for 0 seconds.
class Seconds : public std::suspend_always {
public:
    explicit Seconds(float seconds, TimeMode mode = TimeMode::Scaled) : seconds(seconds), mode(mode) {}
    void await_suspend(Routine::Frame frame) const;

private:
    float seconds;
    TimeMode mode;
};

inline Seconds NextFrame() {
    return Seconds(0);
}

// Goes on after the late updates: of this frame, or of the next when it is already there.
struct EndOfFrame : std::suspend_always {
    void await_suspend(Routine::Frame frame) const;
};

// Tests at once and then once a frame. Capture only `this`, references and handles: GCC 12 destroys other
// captures twice when the lambda is written inside a co_await.
template <class Condition>
Routine Until(Condition condition) {
    static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference");
    while (!condition()) co_await NextFrame();
}

}  // namespace engine
