#include "core/startup/PhoneManager.h"

namespace game {

PhoneLevel PhoneManager::LevelOf(const Application::Hardware& hardware) {
    const auto [lesserMemory, greaterMemory] = std::minmax(hardware.memoryMegabytes, hardware.graphicsMegabytes);
    if (lesserMemory <= 1024 || hardware.processorMegahertz <= 1500) return PhoneLevel::Low;
    if (lesserMemory >= 5000 && hardware.processorMegahertz >= 3000 && hardware.processorCount >= 8) {
        return PhoneLevel::High;
    }
    return greaterMemory > 2048 ? PhoneLevel::Normal_High : PhoneLevel::Normal_Low;
}

void PhoneManager::PerformanceAnalysis() {
    Application::Controls().targetFrameRate = 60;
    hardware = Application::ReadHardware();
    phoneLevel = LevelOf(hardware);
    ChangeSetting();
}

void PhoneManager::ChangeSetting() const {
    int& quality = Application::Controls().qualityLevel;
    if (phoneLevel <= PhoneLevel::Normal_Low) quality = static_cast<int>(phoneLevel);
    Log::Info(fmt::format("Quality level: {}", quality));
}

}  // namespace game
