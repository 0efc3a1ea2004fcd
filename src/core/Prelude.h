#pragma once

// The parts of the engine that nearly all game code uses.

#include "engine/assets/Assets.h"
#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Scene.h"

namespace game {
using namespace engine;
}
