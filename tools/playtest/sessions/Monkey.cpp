#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>

#include "battle/map/MapManager.h"
#include "battle/match/Brennock.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/pointer/HitTest.h"
#include "playtest/Sight.h"
#include "playtest/players/Walking.h"
#include "playtest/sessions/Sessions.h"

namespace playtest {
namespace {

// Longer than any match: when the screens stay the same, or time stands still, for this long, there is no way on.
constexpr double SameScreensTooLong = 10 * 60;
constexpr double PausedTooLong = 3 * 60;

// Taps and drags at random, mostly where something answers. Its dice are its own, apart from the game's.
class Monkey {
public:
    Monkey(Driver& driver, std::uint32_t seed) : driver(driver), dice(seed) {}

    void Act() {
        const Brennock& match = *Brennock::Instance();
        const bool outside = match.player && !match.GetPlayerRoom() && !match.m_gameStart;
        if (outside && Chance(0.1f) && TapPointOf("UIGame/Joystick")) return WalkIntoRoom(driver);

        const Vec2 point = ChoosePoint();
        if (Chance(0.15f)) {
            driver.Drag(point, AnyPoint(), Between(0.05f, 0.8f));
        } else if (Chance(0.2f)) {
            driver.DoubleTap(point);
        } else {
            driver.Tap(point);
        }
        // Now and then it waits long enough for a video to end.
        driver.Wait(Chance(0.04f) ? 6 : Between(0, 0.5f));
    }

private:
    Vec2 ChoosePoint() {
        if (const auto room = Brennock::Instance()->GetPlayerRoom(); room && Chance(0.35f)) {
            return Camera::Main()->WorldToScreen(OneOf(MapManager::Instance()->GetRoomFloor(room)));
        }
        if (const auto buttons = HitTest::Clickables(); !buttons.empty() && Chance(0.85f)) {
            SceneObject& button = ChooseButton(buttons);
            ++taps[button.name];
            return *HitTest::TapPoint(button);
        }
        return AnyPoint();
    }

    // Buttons it has pressed less often are likelier, so that it does not spend its time on one page.
    SceneObject& ChooseButton(const std::vector<Handle<SceneObject>>& buttons) {
        std::vector<double> weights;
        for (const auto& button : buttons) weights.push_back(1.0 / (1 + taps[button->name]));
        std::discrete_distribution<std::size_t> choice(weights.begin(), weights.end());
        return *buttons[choice(dice)];
    }

    float Between(float min, float max) { return Lerp(min, max, static_cast<float>(dice() % 10000) / 10000); }
    bool Chance(float share) { return Between(0, 1) < share; }
    Vec2 AnyPoint() { return {Between(0, CanvasSize.x), Between(0, CanvasSize.y)}; }
    template <class T>
    T OneOf(const std::vector<T>& items) {
        return items[dice() % items.size()];
    }

    Driver& driver;
    std::mt19937 dice;
    std::map<std::string, int> taps;
};

}  // namespace

Json PlayAtRandom(Driver& driver, float minutes, std::uint32_t seed) {
    driver.Until("UIMain");
    Monkey monkey(driver, seed);
    const auto now = [] { return Time::Now(TimeMode::Unscaled); };

    std::set<std::string> seen;
    std::vector<std::string> screens;
    double screensChanged = now(), lastRunning = now();
    int matches = 0;
    bool stuck = false, inMatch = false;
    for (const double end = now() + minutes * 60; now() < end && !stuck;) {
        monkey.Act();
        const auto before = std::exchange(screens, ScreensShown());
        if (screens != before) screensChanged = now();
        if (Time::Scale() > 0) lastRunning = now();
        seen.insert(screens.begin(), screens.end());
        const bool wasInMatch = std::exchange(inMatch, Brennock::Instance()->m_gameStart);
        matches += wasInMatch && !inMatch;
        stuck = now() - screensChanged > SameScreensTooLong || now() - lastRunning > PausedTooLong;
    }

    Json report{{"matches", matches}, {"screens_seen", seen}, {"stuck", stuck}};
    if (stuck) report["failed"] = "no way on from " + Json(screens).dump();
    return report;
}

}  // namespace playtest
