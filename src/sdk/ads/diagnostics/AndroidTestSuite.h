#pragma once

#include "engine/bridge/Bridge.h"
#include "sdk/ads/diagnostics/ITestSuite.h"

namespace game::Android {

// Registers with the Android plug-in's test suite when it is made, and starts it on request.
class AndroidTestSuite : public ITestSuite {
public:
    AndroidTestSuite() { CallStarter("registerBroadcaster"); }

    void StartTestSuite() override { CallStarter("startTestSuite"); }

private:
    static void CallStarter(const char* method) {
        CallIfPresent(engine::Bridge::Class("com.rovidud.quvmobiyornplugin.TestSuiteStarter"), method);
    }
};

}  // namespace game::Android
