#pragma once

#include "core/Prelude.h"

namespace game {

// The login screen, which covers a restart and removes itself once the stages are through.
class RestartCover : public Component {
public:
    static constexpr const char* Path = "Assets/MyAssets/Prefabs/UI/Login.prefab";

private:
    void OnCreate() override;
};

}  // namespace game
