#pragma once

#include <algorithm>

#include "core/Prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A bar in the world: a sprite whose width shows a fraction. AddBar in Bars.h builds one.
class Progress : public Component {
public:
    float progress = 0;
    Handle<SpriteRenderer> valueRender;
    // The widths of a full and of an empty bar.
    float MaxValue = 0.4f;
    float MinValue = 0;
    float Height = 0;
    // Runs after every decrease.
    Callback<> OnZeor;

    void InitProgress(Callback<> onDecrease = {});
    void ResetProgress() { SetWidth(MaxValue); }
    // Shows that fraction of a full bar.
    void SetProgress(float fraction) { SetWidth(std::clamp(MaxValue * fraction, MinValue, MaxValue)); }
    void AddProgress(float fraction);
    void DecreaseProgress(float fraction);

protected:
    void OnStart() override;

private:
    void SetWidth(float width);
};

}  // namespace game
