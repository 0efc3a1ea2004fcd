#pragma once

#include "engine/system/Settings.h"

namespace playtest {

// What a script can expect and the report shows: the screens, the profile, and the running match if there is one.
engine::Json ReadFacts();

}  // namespace playtest
