#pragma once

#include "core/singletons/SingletonYorn.h"

namespace game {

// A switch for testers: the towers show their upgrade hints only while it is on. Its object hides itself.
class TestingDebugManager : public SingletonYorn<TestingDebugManager> {
public:
    void ShowHideUpgrade() { checkShowUpgrade = !checkShowUpgrade; }

    bool checkShowUpgrade = true;
    Handle<SceneObject> btn_entry;

private:
    void OnStart() override { Object().SetActive(false); }
};

}  // namespace game
