#include "net/tools/QuvTools.h"

#include "engine/bridge/Device.h"
#include "net/tools/AndroidTools.h"

namespace game {

QuvTools::QuvTools() : _iTools(AndroidTools::Instance()) {}

void QuvTools::Vibrate(VibrateStyle style) {
    if (_iTools) _iTools->Vibrate(style);
}

void QuvTools::OpenAppSetting() {
    if (_iTools) _iTools->OpenAppSetting();
}

std::string QuvTools::GetDeviceId() {
    const auto id = _iTools ? _iTools->GetDeviceId() : std::nullopt;
    return id ? *id : Device::UniqueId();
}

}  // namespace game
