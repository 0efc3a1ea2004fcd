/*
 * Runs coroutines across frames from one list of tasks. Starting a routine adds a task and resumes
 * it at once; a wait then stores the innermost frame and what it waits for in that task, and the
 * scheduler resumes the frame once it is due. A routine awaited by another shares the caller's
 * task, and its end passes control straight back to the caller. Stopping only sets a flag, and
 * ended tasks leave the list after the end-of-frame pass.
 */
#include "engine/routines/Routine.h"

#include <algorithm>
#include <vector>

#include "engine/base/Frame.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"

namespace engine {

// A started routine, with the routines it has called and what the innermost one waits for.
struct detail::Task : Tracked {
    Task(Owner owner, Routine routine) : owner(owner), outermost(std::move(routine)), waiting(outermost.frame) {
        waiting.promise().task = this;
    }

    bool IsOver() const { return stopped || !owner; }

    bool IsDue(Phase now) const {
        // Frame lengths do not add up exactly; six frames of 1/60 s must count as 0.1 s.
        constexpr double Slack = 1e-4;
        if (IsOver() || phase != now) return false;
        // An end-of-frame wait needs only its phase. A timed one also needs a later frame:
        // Seconds(0) awaited in frame 7 goes on in frame 8 at the earliest.
        return now == Phase::EndOfFrame || (Time::FrameCount() > sinceFrame && Time::Now(mode) + Slack >= until);
    }

    void Resume() {
        waiting.resume();
        if (!outermost.frame.done()) return;
        stopped = true;
        // The outermost routine has no caller to rethrow its stored exception to, so that happens
        // here, inside Guarded.
        Guarded("a routine", [&] { outermost.await_resume(); });
    }

    Owner owner;
    Routine outermost;
    Routine::Frame waiting;
    bool stopped = false;
    Phase phase = Phase::Routines;
    TimeMode mode = TimeMode::Scaled;
    double until = 0;
    std::int64_t sinceFrame = 0;
};

namespace {

struct Scheduler : Tracked {
    Scheduler() {
        for (Phase phase : {Phase::Routines, Phase::EndOfFrame})
            Frame::On(phase, {this, [this, phase] { Run(phase); }});
        // The list is emptied before the old tasks are freed, so destructors of routine locals
        // that reach the scheduler find it empty.
        Frame::On(Phase::Flush, {this, [this] { std::exchange(tasks, {}); }});
    }

    void Run(Phase phase) {
        // The count is fixed beforehand: a task started during this pass has already run to its
        // first wait and is not looked at until a later pass.
        for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
            if (tasks[i]->IsDue(phase)) tasks[i]->Resume();
        }
        if (phase != Phase::EndOfFrame) return;
        // Freed only once the list is whole again: a routine's locals may start or stop others as they go.
        std::vector<std::unique_ptr<detail::Task>> over;
        for (auto& task : tasks) {
            if (task->IsOver()) over.push_back(std::move(task));
        }
        std::erase(tasks, nullptr);
    }

    std::vector<std::unique_ptr<detail::Task>> tasks;
};

Routine Call(float seconds, Callback<> action, TimeMode mode, bool repeat) {
    do {
        co_await Seconds(seconds, mode);
        action();
    } while (repeat);
}

}  // namespace

Routine::~Routine() {
    if (frame) frame.destroy();
}

Routine::Frame Routine::await_suspend(Frame caller) {
    frame.promise().task = caller.promise().task;
    frame.promise().caller = caller;
    return frame;
}

void Routine::await_resume() const {
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

std::coroutine_handle<> Routine::BackToCaller::await_suspend(Frame frame) const noexcept {
    const promise_type& promise = frame.promise();
    // A failure goes up to the caller even in a stopped task, so that the exception reaches the
    // outermost routine. Without one, a stopped task leaves its callers suspended until the task
    // is freed.
    if (promise.caller && (promise.failure || !promise.task->IsOver())) return promise.caller;
    return std::noop_coroutine();
}

void Seconds::await_suspend(Routine::Frame frame) const {
    detail::Task& task = *frame.promise().task;
    task.waiting = frame;
    task.phase = Phase::Routines;
    task.mode = mode;
    task.until = Time::Now(mode) + seconds;
    task.sinceFrame = Time::FrameCount();
}

void EndOfFrame::await_suspend(Routine::Frame frame) const {
    frame.promise().task->waiting = frame;
    frame.promise().task->phase = Phase::EndOfFrame;
}

bool RoutineHandle::IsRunning() const {
    return task && !task->IsOver();
}

void RoutineHandle::Stop() const {
    if (task) task->stopped = true;
}

RoutineHandle StartRoutine(Owner owner, Routine routine) {
    // Routines start suspended, so with a dead owner the body never runs and its frame is
    // destroyed with the parameter.
    if (!owner) return {};
    detail::Task& task =
        *Service<Scheduler>().tasks.emplace_back(std::make_unique<detail::Task>(owner, std::move(routine)));
    task.Resume();
    return RoutineHandle(&task);
}

int RunningRoutineCount() {
    return std::ranges::count_if(Service<Scheduler>().tasks, [](const auto& task) { return !task->IsOver(); });
}

RoutineHandle CallAfter(float seconds, Callback<> action, TimeMode mode) {
    return StartRoutine(action.GetOwner(), Call(seconds, action, mode, false));
}

RoutineHandle CallEvery(float seconds, Callback<> action, TimeMode mode) {
    return StartRoutine(action.GetOwner(), Call(seconds, action, mode, true));
}

}  // namespace engine
