#include "engine/system/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}

std::string FolderLock::Take(const std::filesystem::path& folder) {
    if (descriptor >= 0) close(std::exchange(descriptor, -1));
    const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that is not there holds no profile to keep; the log that cannot be opened in it says the rest.
    if (opened < 0) return "";
    if (flock(opened, LOCK_EX | LOCK_NB) == 0) {
        descriptor = opened;
        return "";
    }
    const int why = errno;
    close(opened);
    if (why == EWOULDBLOCK) {
        // Not through Fatal, which writes the log: that log is the other game's.
        throw FatalError(
            fmt::format("{}: another Brennock is playing on this data folder; close that one first, or "
                        "start this one with another --data-dir",
                        folder.string()));
    }
    return fmt::format("cannot lock the data folder {}: {}", folder.string(), std::generic_category().message(why));
}

}  // namespace engine
