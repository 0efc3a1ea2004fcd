/*
 * Ties a playtest driver to the engine of each launch and sends every step and script line through
 * it, so Launch must have run before Step or Play.
 */
#include "game_support/GameTest.h"

#include "app/Launch.h"
#include "core/startup/GameManager.h"
#include "playtest/Script.h"

namespace game {

void GameTest::Launch() {
    EngineTest::Restart();
    driver.emplace(*engine);
    LaunchGame();
}

void GameTest::Restart() {
    Launch();
    ASSERT_TRUE(WaitUntil([] { return GameManager::Instance() && GameManager::Instance()->completeLoad; }));
    Step(2);
}

void GameTest::Stop() {
    // The driver was made on the engine, so it goes first.
    driver.reset();
    EngineTest::Stop();
}

void GameTest::Step(int frames) {
    // Copied on each call, so a test may change the flag between steps.
    driver->waitForThreads = waitForThreads;
    driver->Step(frames);
}

void GameTest::Play(std::string_view script) {
    playtest::RunScript(*driver, script);
}

}  // namespace game
