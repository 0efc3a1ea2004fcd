#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/system/TempFolder.h"

namespace engine {

// A fresh engine with an empty scene and its own data folder, in simulated time. The test fails when an error is
// logged that it did not take with TakeErrors.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    void SetUp() override { Restart(); }
    void TearDown() override;

    // Stops the run and starts another with `options`, on the same data folder.
    virtual void Restart();
    virtual void Stop();

    // Frames of 1/60 s; each first waits for work on other threads.
    virtual void Step(int frames = 1);
    void Wait(float seconds);
    // Steps until the condition holds; false when it still does not after that many seconds.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds = 10);
    // For what another thread brings without counting as background work, such as the first bytes of a download
    // that then stalls: frames, each followed by a moment of real time, for up to that many seconds of real time.
    [[nodiscard]] bool WaitUntilInRealTime(const std::function<bool()>& condition, float realSeconds = 10);

    // The errors logged since the last call.
    std::vector<std::string> TakeErrors();
    // Whether a line of any level so far contains the text.
    bool Logged(const std::string& text);
    // Frees the lines kept for Logged, so that a long run can weigh the game alone. Errors are kept.
    void ForgetLog();

    // Gives the next Restart resources of its own, in which that file has this content, or is missing.
    void ReplaceResource(const std::string& key, const std::optional<std::string>& content);
    // Gives the next Restart these members in place of the shipped settings.
    void OverrideSettings(const std::string& json);

    TempFolder folder;
    RunOptions options;
    // Turn off where a server hangs on purpose.
    bool waitForThreads = true;
    std::optional<Engine> engine;

private:
    std::mutex linesMutex;
    std::vector<std::string> lines, errors;
};

}  // namespace engine
