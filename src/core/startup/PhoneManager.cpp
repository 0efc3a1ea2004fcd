/*
 * Grades the device by memory and processor, and lowers the quality level for weak ones.
 * PerformanceAnalysis stores the readings and the grade, which ChangeSetting then reads, so that
 * order must hold.
 */
#include "core/startup/PhoneManager.h"

namespace game {

// The lesser memory decides Low and High, the greater one splits the middle. At 2400 MHz, 4096 and
// 2048 MB give Normal_High; 2048 and 2048 give Normal_Low, as the border itself is excluded.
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
    const Application::Hardware hardware = Application::ReadHardware();
    systemMemorySize = hardware.memoryMegabytes;
    processorFrequency = hardware.processorMegahertz;
    processorCount = hardware.processorCount;
    graphicsMemorySize = hardware.graphicsMegabytes;
    PhoneLevel = LevelOf(hardware);
    ChangeSetting();
}

void PhoneManager::ChangeSetting() const {
    int& quality = Application::Controls().qualityLevel;
    // Grades above Normal_Low keep the quality already set. The cast makes the enumerator's number
    // the quality level, so renumbering the enum changes the setting.
    if (PhoneLevel <= game::PhoneLevel::Normal_Low) quality = static_cast<int>(PhoneLevel);
    Log::Info(fmt::format("Quality level: {}", quality));
}

}  // namespace game
