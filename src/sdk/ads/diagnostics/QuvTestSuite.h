#pragma once

namespace game {

// The front for the ad plug-in's test suite. Starting it does nothing before Init.
class QuvTestSuite {
public:
    static void Init();
    static void StartTestSuite();
};

}  // namespace game
