#pragma once

namespace platform {

// Registers the ad plug-in's classes on the bridge. It serves the house ad in every format: full-screen formats play
// the house video, and the others report their course without showing anything.
void InstallAdPlugin();

}  // namespace platform
