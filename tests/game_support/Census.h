#pragma once

#include <map>
#include <string>

namespace game {

// What a match could leave alive behind it: listeners, tick and frame callbacks, timers, routines, and active objects
// by name. Objects waiting in a pool are inactive. The main menu's own pages change with the profile (a talent comes
// within reach and its reminder starts to breathe), so they are left out.
using Census = std::map<std::string, int>;
Census TakeCensus();

// The entries that differ, as "before -> after"; empty when nothing did.
std::map<std::string, std::string> CensusChanges(const Census& before, const Census& after);

}  // namespace game
