#pragma once

#include <functional>

#include "engine/system/JsonField.h"
#include "engine/system/Settings.h"

namespace game {

// Hands resources/config/<name>.json to `read`, read within the limits of a config file. A missing or malformed
// file, or an exception in `read`, ends the run with the file's name.
void ReadConfigFile(const std::string& name, const std::function<void(const engine::JsonField&)>& read);

}  // namespace game
