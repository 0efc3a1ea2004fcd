#pragma once

#include "screens/common/TimedMessage.h"

namespace game {

// A message about the player's progress on disk, in the toast's style but of a few lines and longer on screen, for it
// names a folder. It goes after a while of real time, or on a tap; it lets play go on around it.
class UISaveNotice : public TimedMessage<UISaveNotice> {
public:
    static constexpr const char* Path = "Assets/Asset/ComnRes/Prefab/UISaveNotice.prefab";
    // Long enough to read a folder's name.
    static constexpr double ShowSeconds = 7;

    Handle<Text> uiText;

    Handle<Text> Label() const { return uiText; }
};

}  // namespace game
