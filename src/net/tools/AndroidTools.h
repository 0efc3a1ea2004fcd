#pragma once

#include "core/singletons/Singleton.h"
#include "engine/bridge/BridgeObject.h"
#include "net/tools/ITools.h"

namespace game {

// The device tools over the Android tools plug-in. Where that is missing they do nothing.
class AndroidTools : public Singleton<AndroidTools>, public ITools {
public:
    static constexpr const char* PackageName = "com.zadivovo.game.android.tools";
    static constexpr const char* VibrateMethod = "vibrate";
    static constexpr const char* GoSettingMethod = "goSetting";

    AndroidTools();

    void Vibrate(VibrateStyle style) override;
    void OpenAppSetting() override;
    std::optional<std::string> GetDeviceId() override;
    void SetDevicesId(const std::string&) override {}

private:
    BridgeRef _context;
    BridgeRef _quvVibrateUtilClass;
    BridgeRef _quvSystemUtilClass;
};

}  // namespace game
