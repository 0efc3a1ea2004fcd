#pragma once

#include "core/singletons/Singleton.h"
#include "engine/system/Application.h"

namespace game {

enum class PhoneLevel { Low = 0, Normal_Low = 1, Normal_High = 2, High = 3 };

// Rates the machine, and lowers the quality on a weak one.
class PhoneManager : public Singleton<PhoneManager> {
public:
    static game::PhoneLevel LevelOf(const Application::Hardware& hardware);

    void PerformanceAnalysis();
    void ChangeSetting() const;

    // What the last analysis read of the platform, and the class it gave.
    game::PhoneLevel PhoneLevel = game::PhoneLevel::Low;
    int systemMemorySize = 0;    // MB
    int processorFrequency = 0;  // MHz
    int processorCount = 0;
    int graphicsMemorySize = 0;  // MB
};

}  // namespace game
