#pragma once

#include "core/Prelude.h"
#include "engine/animation/ClipPlayer.h"

namespace game {

// Hides its object when a clip played on it passes the event "OnAnimFinished".
class AnimEvent : public Component, public ClipListener {
public:
    void OnAnimFinished() { Object().SetActive(false); }

    void OnClipEvent(const std::string& name) override {
        if (name == "OnAnimFinished") OnAnimFinished();
    }
};

}  // namespace game
