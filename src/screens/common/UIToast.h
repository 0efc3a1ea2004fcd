#pragma once

#include "screens/common/TimedMessage.h"

namespace game {

// A short message over whatever is on screen. It goes after a moment of real time, or on a tap; a new one replaces it.
//
//     UIToast::Show(text);
class UIToast : public TimedMessage<UIToast> {
public:
    static constexpr const char* Path = "Assets/Asset/ComnRes/Prefab/UIToast.prefab";
    static constexpr double ShowSeconds = 1.5;

    Handle<Text> uiTips;

    Handle<Text> Label() const { return uiTips; }
};

}  // namespace game
