/*
 * Chooses where the notice's plate stands and keeps it there while it can. Stand runs when the
 * text is set and on each update while the notice shows; it weighs the places with Covered, which
 * measures the plate's box from BoxAt. While Stand returns false, TimedMessage keeps restarting
 * the seconds on screen. OnHide clears the state so that the next message chooses afresh.
 */
#include "screens/common/UISaveNotice.h"

#include "core/ui/KeepClear.h"
#include "engine/ui/Rect.h"

namespace game {

bool UISaveNotice::Stand() {
    const std::vector<Box> kept = KeepClear::Boxes();
    const auto covers = [&](float down) { return Covered(down, kept) > 0; };
    // A standing plate keeps a clear place even when an earlier one in Places becomes free.
    if (!(standing && place && !covers(*place))) {
        const auto clear = std::ranges::find_if(Places, [&](float down) { return !covers(down); });
        if (clear != Places.end()) {
            place = *clear;
        } else if (!standing) {
            // Nothing clear: what the moment asks for mostly passes within a few seconds.
            if (!waitingSince) waitingSince = Time::RealSinceStart();
            if (Time::RealSinceStart() - *waitingSince < LongestWait) {
                uiBg->SetActive(false);
                return false;
            }
            // On a tie the earlier place wins.
            place = *std::ranges::min_element(Places, {}, [&](float down) { return Covered(down, kept); });
        }
        // Else it stays where it is rather than flee from one covered place to another.
    }
    Rect::Of(*uiBg).SetAnchoredPosition({0, -*place});
    uiBg->SetActive(true);
    standing = true;
    waitingSince.reset();
    return true;
}

void UISaveNotice::OnHide() {
    TimedMessage::OnHide();
    standing = false;
    waitingSince.reset();
}

Box UISaveNotice::BoxAt(float down) const {
    const Box layer = Rect::Of(Object()).CanvasBox();
    // The canvas's y grows upwards, so `down` is taken from the top edge.
    return Box::Around({layer.Center().x, layer.max.y - down}, Rect::Of(*uiBg).Size());
}

float UISaveNotice::Covered(float down, const std::vector<Box>& kept) const {
    const Box plate = BoxAt(down);
    float area = 0;
    for (const Box& box : kept) {
        const Vec2 overlap = glm::min(plate.max, box.max) - glm::max(plate.min, box.min);
        // Both sides must be positive, since two negative ones would multiply to a false area.
        if (overlap.x > 0 && overlap.y > 0) area += overlap.x * overlap.y;
    }
    return area;
}

}  // namespace game
