/*
 * Stores the closing callback and wires both closing widgets to Hide, which is virtual, so the
 * derived panel's version runs.
 */
#include "screens/devices/UIDeviceBase.h"

#include "screens/common/QuietClick.h"

namespace game {

void UIDeviceBase::Bind(Callback<> onComplete) {
    m_onComplete = std::move(onComplete);
    for (const auto& button : {uiClose, uiBg}) OnQuietClick(*button, {this, &UIDeviceBase::Hide});
}

}  // namespace game
