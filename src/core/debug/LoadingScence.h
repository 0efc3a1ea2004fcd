#pragma once

#include "core/Prelude.h"

namespace game {

// Makes its scene lead straight on to the first scene of the app.
class LoadingScence : public Component {
    void OnStart() override { Scene::Load(0); }
};

}  // namespace game
