#include "net/tools/AndroidTools.h"

#include "engine/bridge/Bridge.h"
#include "engine/bridge/Device.h"

namespace game {

AndroidTools::AndroidTools() {
    const auto activity = CallIfPresent<BridgeRef>(Bridge::Class(Bridge::PlayerClass), "currentActivity");
    _context = CallIfPresent<BridgeRef>(activity, "getApplicationContext");
    _quvVibrateUtilClass = Bridge::Class(std::string(PackageName) + ".VibrateUtil");
    _quvSystemUtilClass = Bridge::Class(std::string(PackageName) + ".SystemUtil");
}

void AndroidTools::Vibrate(VibrateStyle style) {
    CallIfPresent(_quvVibrateUtilClass, VibrateMethod, _context, static_cast<int64_t>(style));
}

void AndroidTools::OpenAppSetting() {
    CallIfPresent(_quvSystemUtilClass, GoSettingMethod, _context);
}

std::optional<std::string> AndroidTools::GetDeviceId() {
    return Device::UniqueId();
}

}  // namespace game
