#pragma once

#include "core/singletons/Singleton.h"
#include "engine/system/Application.h"

namespace game {

enum class PhoneLevel { Low = 0, Normal_Low = 1, Normal_High = 2, High = 3 };

// Rates the machine, and lowers the quality on a weak one.
class PhoneManager : public Singleton<PhoneManager> {
public:
    static PhoneLevel LevelOf(const Application::Hardware& hardware);

    void PerformanceAnalysis();
    void ChangeSetting() const;

    PhoneLevel phoneLevel = PhoneLevel::Low;
    Application::Hardware hardware{};
};

}  // namespace game
