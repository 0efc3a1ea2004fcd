#pragma once

#include <vector>

#include "core/Prelude.h"

namespace game {

// Marks what the player is to see at this moment, which a passing message is not to cover: a result's title, a
// match's countdown and first cue, the trail's "This way!". A widget keeps its rectangle clear; an object in the
// world keeps clear the room that its text takes on screen, around its origin. It counts while its object is active
// and nothing above it is faded out. Main thread only.
class KeepClear : public Component {
public:
    // Where all that is to be kept clear stands on the canvas now.
    static std::vector<Box> Boxes();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // None while it is not on screen.
    std::optional<Box> CanvasBox() const;
};

}  // namespace game
