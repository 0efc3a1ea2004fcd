#pragma once

namespace game {

// A platform's way into the ad plug-in's own checks of its integration.
class ITestSuite {
public:
    virtual ~ITestSuite() = default;

    virtual void StartTestSuite() = 0;
};

}  // namespace game
