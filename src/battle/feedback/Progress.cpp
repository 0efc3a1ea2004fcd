#include "battle/feedback/Progress.h"

#include "engine/render/world/SpriteRenderer.h"

namespace game {

void Progress::OnStart() {
    Height = valueRender->Size().y;
}

void Progress::InitProgress(Callback<> onDecrease) {
    ResetProgress();
    OnZeor = std::move(onDecrease);
}

void Progress::AddProgress(float fraction) {
    SetWidth(std::min(valueRender->Size().x + MaxValue * fraction, MaxValue));
}

void Progress::DecreaseProgress(float fraction) {
    SetWidth(std::max(valueRender->Size().x - MaxValue * fraction, MinValue));
    OnZeor();
}

// Takes the height from the sprite, as a bar may be set before it has started.
void Progress::SetWidth(float width) {
    valueRender->SetSize({width, valueRender->Size().y});
}

}  // namespace game
