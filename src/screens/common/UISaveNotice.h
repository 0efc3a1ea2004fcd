#pragma once

#include <array>
#include <optional>

#include "screens/common/TimedMessage.h"

namespace game {

// A message about the player's progress on disk, in the toast's style but of a few lines and longer on screen, for it
// names a folder. It goes after a while of real time, or on a tap; it lets play go on around it. It stands where it
// covers nothing that is marked KeepClear (a result's title, a match's countdown and first cue, a toast), moving
// away should one come under it, and waits for a while, unseen, when no place is clear.
class UISaveNotice : public TimedMessage<UISaveNotice> {
public:
    static constexpr const char* Path = "Assets/Asset/ComnRes/Prefab/UISaveNotice.prefab";
    // Long enough to read a folder's name.
    static constexpr double ShowSeconds = 7;
    // How far below the top of the screen the plate's middle may stand, in the order they are tried: just below the
    // toasts, over the top of the screen, and low down.
    static constexpr std::array<float, 3> Places{620, 250, 1290};
    // The longest it waits unseen for a clear place; then it takes the one that covers least.
    static constexpr double LongestWait = 3;

    Handle<Text> uiText;

    Handle<Text> Label() const { return uiText; }
    // Places the plate; false while it waits.
    bool Stand();
    void OnHide() override;

private:
    // Where the plate would stand on the canvas at that place.
    Box BoxAt(float down) const;
    // How much of what is to be kept clear it would cover there.
    float Covered(float down, const std::vector<Box>& kept) const;

    std::optional<float> place;
    bool standing = false;
    std::optional<double> waitingSince;
};

}  // namespace game
