#pragma once

namespace engine {

// Under the address sanitizer the leak check runs at exit, after the graphics and sound drivers have unloaded their
// own libraries; their leaks would then show up nameless and could not be told from ours. Called once a device is
// open, this keeps every library loaded so far in memory until exit, so that the check can name them. It does
// nothing in other builds.
void KeepLoadedLibrariesForLeakCheck();

}  // namespace engine
