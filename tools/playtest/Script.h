#pragma once

#include <string_view>

#include "playtest/Driver.h"

namespace playtest {

// Plays a script, one step a line (see tests/scenarios/README.md). A step that fails throws StepFailed with its line.
void RunScript(Driver& driver, std::string_view script);

}  // namespace playtest
