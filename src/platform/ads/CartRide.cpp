/*
 * Builds the moving cave picture once and then poses every part of it from the time alone. Build
 * creates the pictures and stores their handles in the component, and Pose moves them without
 * keeping anything from one call to the next, so any time may be posed in any order. The cart
 * stays near one spot while the strips slide past it, and each gem is timed to reach the catch
 * point at its own moment.
 */
#include "platform/ads/CartRide.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/render/Sprite.h"

namespace platform {

using namespace engine;

namespace {

constexpr float Pi = glm::pi<float>();

// Canvas pixels from the centre of the screen, and seconds.
constexpr float Speed = 900;
constexpr float RailY = -345;
constexpr float CartX = 130;
constexpr float CartSway = 36;
constexpr float WheelRadius = 48;
constexpr float WheelSpread = 86;
constexpr float BumpsPerSecond = 3.3f;

constexpr float ChaserStartX = -720;
constexpr float ChaserReach = 470;
constexpr float ChaseSeconds = 5.4f;
constexpr float StridesPerSecond = 7;

constexpr int GemCount = 7;
constexpr float GemInterval = 0.6f;
constexpr float GemScale = 1.6f;
constexpr float GemWave = 130;
constexpr Vec2 CatchPoint{CartX + 130, RailY + 250};
constexpr float SparkleSeconds = 0.4f;

struct StripLayout {
    const char* name;
    float top;
    float pace;
};
constexpr StripLayout stripLayouts[] = {
    {"rocks", 800, 0.15f}, {"timbers", 600, 0.6f}, {"roof", -40, 0.6f}, {"track", 1300, 1}, {"floor", 1500, 1.3f},
};

// From 0 up to 1 and back, `rate` times a second.
float Hop(float seconds, float rate) {
    // Touches 0 at every multiple of 1 / rate, which lets callers time landings and catches.
    return std::abs(std::sin(seconds * rate * Pi));
}

// A picture that stands and turns on its own pivot.
UiBuilder Figure(UiBuilder parent, const std::string& name, const std::string& picture) {
    const Vec2 pivot = Theme::Picture(picture)->pivot;
    return parent.Picture(name, picture).Pivot(pivot.x, pivot.y);
}

}  // namespace

void CartRide::Build(UiBuilder root) {
    auto& ride = root.Add<CartRide>();
    for (const auto& [name, top, pace] : stripLayouts) {
        const std::string picture = std::string("Ads/") + name;
        const Vec2 size = Theme::Picture(picture)->size;
        ride.strips.push_back({root.Pattern(name, picture).Size(size.x, size.y).Top(0, top + size.y / 2), pace});
    }
    ride.chaser = Figure(root, "Chaser", "Ads/chaser_0");

    auto cart = root.Child("Cart").Size(0);
    ride.cart = cart;
    ride.body = Figure(cart, "Body", "Ads/cart");
    for (const float x : {-WheelSpread, WheelSpread})
        ride.wheels.push_back(cart.Picture("Wheel", "Ads/wheel").Centered(x, 0));
    for (int i = 1; i <= GemCount; ++i) {
        // The catches run from 0.9 s for the first gem to 4.5 s for the seventh, whose sparkle
        // ends at 4.9 s, just inside the 5 second video.
        ride.gems.push_back(
            {root.Picture("Gem", icons::Gem), root.Picture("Sparkle", "Ads/sparkle"), (i + 0.5f) * GemInterval});
    }
}

void CartRide::Pose(float seconds) {
    // The offset counts in picture widths, hence the division: a strip of pace 1 and 450 pixels
    // wide moves by two widths a second.
    for (const auto& [image, pace] : strips) image->offset.x = seconds * Speed * pace / image->texture->size.x;
    PoseCart(seconds);
    PoseChaser(seconds);
    for (const Gem& gem : gems) PoseGem(gem, seconds);
}

void CartRide::PoseCart(float seconds) {
    // Raised by the wheel radius, because the wheels are centred on the cart's origin and their
    // rims must meet the rail.
    cart->SetLocalPosition({CartX + CartSway * std::sin(seconds * 1.7f), RailY + WheelRadius});
    body->SetLocalPosition({0, 6 + 14 * Hop(seconds, BumpsPerSecond)});
    // The same beat as the hop but signed, so the body leans one way on one bump and the other way
    // on the next.
    body->SetLocalRotation(2.5f * std::sin(seconds * BumpsPerSecond * Pi));
    // Distance over radius gives radians, here 18.75 a second, so the wheels roll without slipping
    // on a track of pace 1.
    for (const Part& wheel : wheels) wheel->SetLocalRotation(-glm::degrees(seconds * Speed / WheelRadius));
}

void CartRide::PoseChaser(float seconds) {
    // The root makes the start quick: about half the reach is gained by 0.45 s. The chaser is
    // closest at 2.7 s, at x = -250, and is falling back when the video ends.
    const float gain = std::sqrt(Hop(seconds, 1 / ChaseSeconds));
    chaser->Object().SetLocalPosition(
        {ChaserStartX + ChaserReach * gain, RailY + 30 * Hop(seconds, StridesPerSecond / 2)});
    chaser->Object().SetLocalRotation(-8);
    // The added half centres the pictures on the hop: chaser_1 shows around each landing, such as
    // 0 s, and chaser_0 around each peak, such as 0.14 s.
    chaser->sprite =
        Theme::Picture(static_cast<int>(seconds * StridesPerSecond + 0.5f) % 2 ? "Ads/chaser_0" : "Ads/chaser_1");
}

void CartRide::PoseGem(const Gem& gem, float seconds) {
    // Seconds until the catch, negative once the gem is caught.
    const float ahead = gem.caughtAt - seconds;
    gem.gem->SetActive(ahead > 0);
    // The gem closes in at 450 pixels a second. Its wave is 0 when ahead is 0, so it lands exactly
    // on the catch point.
    gem.gem->SetLocalPosition(CatchPoint + Vec2(ahead * Speed / 2, GemWave * Hop(ahead, 1 / GemInterval)));
    gem.gem->SetLocalRotation(15 * std::sin(ahead * 9));
    gem.gem->SetLocalScale(GemScale);

    // Runs from 0 to 1 over the 0.4 s after the catch. The sparkle swells to 1.5 at the middle and
    // is back at 0 when it is hidden.
    const float burst = -ahead / SparkleSeconds;
    gem.sparkle->SetActive(burst >= 0 && burst < 1);
    gem.sparkle->SetLocalPosition(CatchPoint + Vec2(40, 110) * burst);
    gem.sparkle->SetLocalRotation(90 * burst);
    gem.sparkle->SetLocalScale(1.5f * Hop(burst, 1));
}

}  // namespace platform
