#include "engine/system/TempFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <set>
#include <string>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A process locks its file at once after making it: one that is unlocked and older than this has lost its process.
constexpr std::time_t LockGraceSeconds = 60;
constexpr std::string_view LockEnding = ".lock";

fs::path LockOf(const fs::path& folder) {
    return folder.string() + std::string(LockEnding);
}

// True when the lock was ours to take and is still the file under that name: its process is gone.
bool Abandoned(int lock, const fs::path& file) {
    struct stat opened = {};
    struct stat named = {};
    return flock(lock, LOCK_EX | LOCK_NB) == 0 && fstat(lock, &opened) == 0 && S_ISREG(opened.st_mode) &&
           opened.st_uid == geteuid() && std::time(nullptr) - opened.st_mtime > LockGraceSeconds &&
           lstat(file.c_str(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

void RemoveAbandoned(const fs::path& parent, std::string_view prefix) {
    std::error_code error;
    for (fs::directory_iterator entry(parent, error), end; !error && entry != end; entry.increment(error)) {
        const fs::path file = entry->path();
        const std::string name = file.filename();
        if (!name.starts_with(prefix) || !name.ends_with(LockEnding)) continue;
        const int lock = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (lock < 0) continue;
        if (Abandoned(lock, file)) {
            std::error_code ignored;
            fs::remove_all(parent / name.substr(0, name.size() - LockEnding.size()), ignored);
            unlink(file.c_str());
        }
        close(lock);
    }
}

// Once for each name in a process: the tests make a folder for every case.
void RemoveAbandonedOnce(const fs::path& parent, const std::string& prefix) {
    static std::mutex mutex;
    static std::set<std::string> done;
    const std::scoped_lock locked(mutex);
    if (done.insert(parent / prefix).second) RemoveAbandoned(parent, prefix);
}

}  // namespace

TempFolder::TempFolder(std::string_view name) {
    const fs::path parent = fs::temp_directory_path();
    const std::string prefix = std::string(name) + "-";
    RemoveAbandonedOnce(parent, prefix);

    std::string pattern = parent / (prefix + "XXXXXX");
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    path = pattern;
    const fs::path lockFile = LockOf(path);
    lock = open(lockFile.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lock < 0 || flock(lock, LOCK_EX) != 0) {
        const int why = errno;
        std::error_code ignored;
        fs::remove_all(path, ignored);
        if (lock >= 0) {
            unlink(lockFile.c_str());
            close(lock);
        }
        throw std::system_error(why, std::generic_category(), "cannot lock " + lockFile.string());
    }
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
    if (lock >= 0) {
        unlink(LockOf(path).c_str());
        close(lock);
    }
}

}  // namespace engine
