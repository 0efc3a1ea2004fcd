#pragma once

#include <optional>
#include <string>

namespace game {

enum class VibrateStyle { Light = 20, Medium = 40, Heavy = 60 };

// What a platform does for QuvTools.
class ITools {
public:
    virtual ~ITools() = default;

    virtual void Vibrate(VibrateStyle style) = 0;
    virtual void OpenAppSetting() = 0;
    virtual std::optional<std::string> GetDeviceId() = 0;
    virtual void SetDevicesId(const std::string& deviceId) = 0;
};

}  // namespace game
