#include "playtest/Driver.h"

#include "engine/base/Frame.h"
#include "engine/input/Input.h"
#include "engine/render/camera/Camera.h"
#include "playtest/Sight.h"

namespace playtest {
namespace {

constexpr int FramesPressed = 2;
constexpr int FramesAfterTap = 6;
constexpr float PatienceForTap = 3;

int FramesIn(float seconds) {
    return static_cast<int>(std::lround(seconds / FrameSeconds));
}

}  // namespace

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (waitForThreads) WaitForBackgroundWork(std::chrono::seconds(30));
        engine.Step();
        if (const std::string why = FatalMessage(); !why.empty()) throw FatalError(why);
        if (afterFrame) afterFrame();
    }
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
    Service<Input>().Press(point);
    Step(FramesPressed);
    Service<Input>().Release(point);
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
    Service<Input>().Press(point);
    Service<Input>().Release(point);
    Step(2);
    Tap(point);
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    Service<Input>().Press(from);
    Step();
    const int frames = std::max(1, FramesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame) {
        Service<Input>().Move(Lerp(from, to, static_cast<float>(frame) / frames));
        Step();
    }
    Service<Input>().Release(to);
    Step(2);
}

void Driver::Key(const std::string& key) {
    Service<Input>().PressKey(key);
    Step();
    Service<Input>().ReleaseKey(key);
    Step();
}

void Driver::Type(const std::string& text) {
    Service<Input>().Type(text);
    Step();
}

void Driver::Shot(const std::filesystem::path& file) {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    Offscreen().Screenshot(file);
}

Window& Driver::Offscreen() {
    if (!window) window.emplace(Window::Options{.title = "playtest", .offscreen = true});
    return *window;
}

}  // namespace playtest
