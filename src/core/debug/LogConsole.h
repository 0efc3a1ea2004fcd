#pragma once

#include "core/Prelude.h"

namespace engine {
class Text;
}

namespace game {

// Shows the last lines of the log over the game.
class LogConsole : public Component {
public:
    static constexpr const char* Path = "Assets/Asset/Debug/LogConsole.prefab";

    Handle<Text> text;

private:
    void OnStart() override;
    void Refresh();
};

}  // namespace game
