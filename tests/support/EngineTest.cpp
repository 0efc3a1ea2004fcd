/*
 * Runs an engine frame by frame for a test and keeps what it logs. SetUp goes through Restart, and
 * the waiting methods go through the virtual Step, so a fixture that overrides either changes them
 * all. Log lines can come from other threads, so linesMutex guards both lists. ReplaceResource and
 * OverrideSettings change only files and options, which the next Restart picks up.
 */
#include "support/EngineTest.h"

#include <thread>

#include "engine/base/Frame.h"
#include "engine/base/Log.h"
#include "engine/system/Files.h"

namespace engine {

namespace fs = std::filesystem;

EngineTest::EngineTest() {
    options = {.dataFolder = folder / "data", .seed = 1, .language = Language::English, .simulated = true};
    // An error goes into both lists, so taking the errors does not hide them from Logged.
    Log::Watch([this](LogLevel level, std::string_view text) {
        std::lock_guard lock(linesMutex);
        lines.emplace_back(text);
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
}

void EngineTest::TearDown() {
    // The engine stops while the log is still watched, so errors from its shutdown count too. The
    // watcher holds this and must be removed before the fixture is gone.
    Stop();
    Log::Watch(nullptr);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
}

void EngineTest::Restart() {
    Stop();
    engine.emplace(options);
}

void EngineTest::Stop() {
    engine.reset();
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (waitForThreads) WaitForBackgroundWork(std::chrono::seconds(30));
        engine->Step();
    }
}

void EngineTest::Wait(float seconds) {
    // Rounds rather than cuts: 0.5 s at 1/60 s a frame is 30 frames, even if the division gives
    // slightly less than 30.
    Step(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool EngineTest::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // Checks before each frame and once after the last: 10 seconds allow 600 frames, and a
    // condition that already holds costs none.
    for (long frames = std::lround(seconds / FrameSeconds); frames > 0; --frames) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

bool EngineTest::WaitUntilInRealTime(const std::function<bool()>& condition, float realSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(realSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::vector<std::string> EngineTest::TakeErrors() {
    std::lock_guard lock(linesMutex);
    return std::exchange(errors, {});
}

void EngineTest::ForgetLog() {
    std::lock_guard lock(linesMutex);
    lines = {};
}

bool EngineTest::Logged(const std::string& text) {
    std::lock_guard lock(linesMutex);
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

void EngineTest::ReplaceResource(const std::string& key, const std::optional<std::string>& content) {
    // Only the first call builds the folder, so several replacements add up.
    if (options.resourceFolder.empty()) {
        options.resourceFolder = folder / "resources";
        const fs::path shipped = fs::read_symlink("/proc/self/exe").parent_path() / "resources";
        for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
            const fs::path link = options.resourceFolder / entry.path().lexically_relative(shipped);
            fs::create_directories(link.parent_path());
            if (!entry.is_directory()) fs::create_symlink(entry.path(), link);
        }
    }
    // The entry is a link to the shipped file. It must be removed before writing, or the write
    // would go through it and change the shipped resource. Without content, the removal is all
    // that is needed.
    fs::remove(options.resourceFolder / key);
    if (content) Files::Write(options.resourceFolder / key, *content);
}

void EngineTest::OverrideSettings(const std::string& json) {
    options.settingsFile = folder / "settings.json";
    Files::Write(options.settingsFile, json);
}

}  // namespace engine
