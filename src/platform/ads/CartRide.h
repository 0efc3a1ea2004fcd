#pragma once

#include "engine/ui/kit/UiBuilder.h"
#include "engine/ui/widgets/RawImage.h"

namespace platform {

// The picture of the house video: a miner rattles through a cave in his cart, scooping up gems, while a zombie gains
// on him and falls back. Everything follows from the time alone.
class CartRide : public engine::Component {
public:
    static void Build(engine::UiBuilder root);

    void Pose(float seconds);

private:
    using Part = engine::Handle<engine::SceneObject>;

    struct Strip {
        engine::Handle<engine::RawImage> image;
        float pace;  // as a share of the cart's speed
    };
    struct Gem {
        Part gem;
        Part sparkle;
        float caughtAt;
    };

    void PoseCart(float seconds);
    void PoseChaser(float seconds);
    static void PoseGem(const Gem& gem, float seconds);

    std::vector<Strip> strips;
    std::vector<Gem> gems;
    std::vector<Part> wheels;
    Part cart;
    Part body;
    engine::Handle<engine::Image> chaser;
};

}  // namespace platform
