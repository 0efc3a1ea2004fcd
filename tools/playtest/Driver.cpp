#include "playtest/Driver.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/base/Frame.h"
#include "engine/input/Input.h"
#include "engine/render/camera/Camera.h"
#include "engine/system/StopSignals.h"
#include "playtest/DisplayPointer.h"
#include "playtest/Sight.h"

namespace playtest {
namespace {

constexpr int FramesPressed = 2;
constexpr int FramesAfterTap = 6;
constexpr float PatienceForTap = 3;
// The game runs faster than a screen shows, so a real window draws one frame in this many.
constexpr int FramesADrawing = 4;
// How long, in real time, the server may take to pass the pointer's event on to the window.
constexpr auto EventTimeout = std::chrono::seconds(5);

int FramesIn(float seconds) {
    return static_cast<int>(std::lround(seconds / FrameSeconds));
}

// Set inside a signal handler, so no more than a flag.
volatile std::sig_atomic_t stopSignal = 0;

void NoteStop(int signal) {
    stopSignal = signal;
}

}  // namespace

void StopOnSignals() {
    NoteStopSignals(NoteStop, {SIGINT, SIGTERM});
}

Driver::Driver(Engine& engine) : engine(engine) {}

Driver::Driver(Engine& engine, const Window::Options& realWindow) : engine(engine), realWindow(realWindow) {
    window.emplace(realWindow);
    pointer = std::make_unique<DisplayPointer>();
    window->PollEvents();
}

Driver::~Driver() = default;

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (const int signal = stopSignal)
            throw StepFailed(fmt::format("stopped by {}", signal == SIGINT ? "SIGINT" : "SIGTERM"));
        if (waitForThreads) WaitForBackgroundWork(std::chrono::seconds(30));
        if (pointer) PollWindow();
        engine.Step();
        if (const std::string why = FatalMessage(); !why.empty()) throw FatalError(why);
        if (pointer && ++frame % FramesADrawing == 0) window->Draw();
        if (afterFrame) afterFrame();
    }
}

// Offscreen, the event goes straight to Input. In a real window it goes to the display, and the driver waits until
// the window has handed it on, so that it shows in the next frame as an offscreen one does.
void Driver::Deliver(const std::function<void()>& event) {
    if (!pointer) return event();
    Input& input = Service<Input>();
    const std::size_t before = input.PendingEvents();
    event();
    const auto deadline = std::chrono::steady_clock::now() + EventTimeout;
    for (PollWindow(); input.PendingEvents() <= before; PollWindow()) {
        if (std::chrono::steady_clock::now() > deadline) throw StepFailed("the window got no event from the pointer");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// A closed window ends the run, as it ends the game; the game would not take another step.
void Driver::PollWindow() {
    window->PollEvents();
    if (const Input& input = Service<Input>(); input.QuitRequested())
        throw StepFailed("stopped by " + input.QuitReason());
}

void Driver::Press(Vec2 point) {
    if (!pointer) return Service<Input>().Press(point);
    Move(point);
    Deliver([&] { pointer->Button(true); });
}

void Driver::Move(Vec2 point) {
    if (!pointer) return Service<Input>().Move(point);
    const Vec2Int pixel = window->ToScreen(point);
    // The server reports no motion to where the pointer already is.
    if (pixel == pointerPixel) return;
    Deliver([&] { pointer->MoveTo(pixel); });
    pointerPixel = pixel;
}

void Driver::Release(Vec2 point) {
    if (!pointer) return Service<Input>().Release(point);
    Move(point);
    Deliver([&] { pointer->Button(false); });
}

Vec2 Driver::PointerPosition() const {
    return Service<Input>().PointerPosition();
}

void Driver::Wait(float seconds) {
    Step(FramesIn(seconds));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    for (int frames = FramesIn(seconds); frames > 0; --frames) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

void Driver::Until(const std::string& name, float seconds) {
    const auto there = [&] { return IsShown(name) && (name == "UISplash" || FindAll("UISplash").empty()); };
    if (!WaitUntil(there, seconds)) throw StepFailed(fmt::format("no {} after {} s", name, seconds));
}

void Driver::UntilGone(const std::string& name, float seconds) {
    if (WaitUntil([&] { return FindAll(name).empty(); }, seconds)) return;
    throw StepFailed(fmt::format("{} is still there after {} s", name, seconds));
}

void Driver::Tap(Vec2 point) {
    Press(point);
    Step(FramesPressed);
    Release(point);
    Step(FramesAfterTap);
}

void Driver::Tap(const std::string& name) {
    if (WaitUntil([&] { return TapPointOf(name).has_value(); }, PatienceForTap) && TryTap(name)) return;
    throw StepFailed(FindAll(name).empty() ? "there is no " + name : name + " is covered or off screen");
}

bool Driver::TryTap(const std::string& name) {
    const std::optional<Vec2> point = TapPointOf(name);
    if (point) Tap(*point);
    return point.has_value();
}

void Driver::TapWorld(Vec2 position) {
    Tap(Camera::Main()->WorldToScreen(position));
}

void Driver::DoubleTap(Vec2 point) {
    Press(point);
    Release(point);
    Step(2);
    Tap(point);
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    Step();
    const int frames = std::max(1, FramesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame) {
        Move(Lerp(from, to, static_cast<float>(frame) / frames));
        Step();
    }
    Release(to);
    Step(2);
}

void Driver::NeedsKeyboard() const {
    if (pointer) throw StepFailed("the real window is played with the mouse alone");
}

void Driver::Key(const std::string& key) {
    NeedsKeyboard();
    Service<Input>().PressKey(key);
    Step();
    Service<Input>().ReleaseKey(key);
    Step();
}

void Driver::Type(const std::string& text) {
    NeedsKeyboard();
    Service<Input>().Type(text);
    Step();
}

void Driver::Restart() {
    if (!restartGame) throw StepFailed("this run cannot restart the game");
    // The window goes first and comes last, as in the game's own run.
    window.reset();
    restartGame();
    if (realWindow) {
        window.emplace(*realWindow);
        window->PollEvents();
        pointerPixel.reset();
    }
}

void Driver::Shot(const std::filesystem::path& file) {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    Screen().Screenshot(file);
}

Window& Driver::Screen() {
    if (!window) window.emplace(Window::Options{.title = "playtest", .offscreen = true});
    return *window;
}

}  // namespace playtest
