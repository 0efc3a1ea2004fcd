/*
 * Runs the engine from start to teardown and advances it frame by frame. The constructor takes the
 * folder lock, then opens the log, then loads settings and preferences; each Step runs the input
 * phases, the fixed steps that are due, and the remaining phases. Both the destructor and
 * EndProcess tear down through Stop, and services are destroyed only after it.
 */
#include "engine/Engine.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <utility>

#include "engine/base/Frame.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Service.h"
#include "engine/scene/SceneState.h"
#include "engine/system/Preferences.h"
#include "engine/system/Settings.h"

namespace engine {
namespace {

constexpr float LongestFrame = 0.1f;

Engine* running = nullptr;

void RunPhases(Phase first, Phase last) {
    for (int phase = static_cast<int>(first); phase <= static_cast<int>(last); ++phase) Frame::Run(Phase(phase));
}

}  // namespace

Engine::Engine(RunOptions options) {
    Application::Configure(options);
    std::error_code ignored;  // opening the log reports it
    std::filesystem::create_directories(Application::DataFolder(), ignored);
    // Taken before the log is open, so its message is kept and written once there is a log.
    const std::string unlocked = dataFolderLock.Take(Application::DataFolder());
    Log::Open(Application::DataFolder() / "brennock.log", options.verbose);
    if (!unlocked.empty()) Log::Warning(unlocked + "; another game started on it would not be kept off");

    if (options.simulated) Time::Simulate(std::chrono::system_clock::now());
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    Settings::Load();
    Preferences::Load();
    // Made first, so that these outlast the services that use them.
    WholeRun();
    Time::Now();
    SceneState::Current();
    running = this;
}

Engine::~Engine() {
    Stop();
}

void Engine::Stop() {
    if (std::exchange(stopped, true)) return;
    // Cleared before the phases run, so an EndProcess called during teardown goes straight to
    // flushing and exiting.
    running = nullptr;
    RunPhases(Phase::Quitting, Phase::JoinThreads);
    SceneState::Current().DestroyEverything();
    Frame::Run(Phase::Flush);
    // Takes whatever is in the scene once Flush has run.
    SceneState::Current().DestroyEverything();
    Faults::EndOfStretch();
}

void Engine::EndProcess(int status) {
    if (running) {
        running->Stop();
        detail::DestroyServices();
    }
    // _Exit neither flushes stdio nor runs destructors, so buffered output has to be written here.
    std::fflush(nullptr);
    std::_Exit(status);
}

Engine::ServiceScope::~ServiceScope() {
    detail::DestroyServices();
}

void Engine::Step(float seconds) {
    Time::Advance(std::min(seconds, LongestFrame));
    RunPhases(Phase::Input, Phase::Pointer);
    // What is left over carries to the next frame: with a step of 0.02 s, 0.05 s owed would run
    // two steps and keep 0.01 s.
    for (fixedTimeOwed += Time::Delta(); fixedTimeOwed >= FixedStepSeconds; fixedTimeOwed -= FixedStepSeconds) {
        RunPhases(Phase::FixedUpdate, Phase::Contacts);
    }
    RunPhases(Phase::Completions, Phase::EndOfFrame);
    SceneState::Current().FinishFrame();
}

}  // namespace engine
