#pragma once

#include "engine/ui/kit/UiBuilder.h"
#include "engine/ui/widgets/Slider.h"

namespace platform {

class CartRide;

// The ad plug-in's full-screen player: the cart ride under a title, a countdown and a close button. It runs on
// unscaled time, lies over everything, takes all input, and closes by itself at the end.
class HouseVideo : public engine::Component {
public:
    static constexpr int LengthSeconds = 5;

    // `onClosed` runs once, with whether the video was watched to its end.
    static void Play(bool promisesReward, std::function<void(bool)> onClosed);

private:
    static void Build(engine::UiBuilder root);

    void OnCreate() override;
    void OnUpdate() override;
    void Pose();
    void Close(bool watchedToTheEnd);

    engine::Handle<CartRide> ride;
    engine::Handle<engine::SceneObject> title;
    engine::Handle<engine::Text> countdown;
    engine::Handle<engine::Text> hint;
    engine::Handle<engine::Slider> progress;
    engine::Handle<engine::Button> closeButton;
    std::function<void(bool)> onClosed;
    float elapsed = 0;
};

}  // namespace platform
