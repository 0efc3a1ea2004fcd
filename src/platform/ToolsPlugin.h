#pragma once

namespace platform {

// Registers the running activity and the tools plug-in on the bridge. A desktop has no motor to vibrate and no page
// of app settings, so both are written to the log.
void InstallToolsPlugin();

}  // namespace platform
