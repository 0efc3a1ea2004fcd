#include "screens/devices/UIDeviceBase.h"

#include "screens/devices/SilentClick.h"

namespace game {

void UIDeviceBase::Bind(Callback<> onComplete) {
    m_onComplete = std::move(onComplete);
    for (const auto& button : {uiClose, uiBg}) OnSilentClick(button, {this, &UIDeviceBase::Hide});
}

}  // namespace game
