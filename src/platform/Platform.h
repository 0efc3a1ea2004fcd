#pragma once

namespace platform {

// Puts in place what a phone and the studio's servers would supply: the ad and tools plug-ins on the bridge,
// analytics, and the local account service where the settings name no server. Call it before the game starts.
void Install();

}  // namespace platform
