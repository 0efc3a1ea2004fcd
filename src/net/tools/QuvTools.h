#pragma once

#include "core/singletons/Singleton.h"
#include "net/tools/ITools.h"

namespace game {

// The phone as the game sees it: vibration, the app's page in the system settings, and an id for the login.
class QuvTools : public Singleton<QuvTools> {
public:
    QuvTools();
    explicit QuvTools(Handle<ITools> tools) : _iTools(tools) {}

    void Vibrate(VibrateStyle style);
    void OpenAppSetting();
    // The platform's id where it has one, else the engine's.
    std::string GetDeviceId();

private:
    Handle<ITools> _iTools;
};

}  // namespace game
