/*
 * Replaces write, fsync and rename for the whole program, so that a test can make one step of
 * saving a file fail. Calls that are not chosen to fail go on to the kernel.
 */
#include "core/FailingWrites.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string_view>

std::atomic<Failing> failingStep{Failing::None};
// Not atomic, and read once failingStep matches, so it must be set before the step is armed. A
// part of a path is enough.
std::string failingFile;
// Zero leaves each call its usual error.
std::atomic<int> failingError{0};

namespace {

bool PathIsFailing(std::string_view path, Failing step) {
    return failingStep.load() == step && path.find(failingFile) != std::string_view::npos;
}

bool FdIsFailing(int descriptor, Failing step) {
    if (failingStep.load() != step) return false;
    char target[4096];
    const ssize_t length =
        readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), target, sizeof target - 1);
    // readlink ends its text with no zero byte, so the length bounds it; a failed lookup counts as
    // not failing.
    return length > 0 && PathIsFailing(std::string_view(target, length), step);
}

int Fail(int usual) {
    const int chosen = failingError.load();
    errno = chosen ? chosen : usual;
    return -1;
}

}  // namespace

extern "C" ssize_t write(int descriptor, const void* buffer, size_t count) {
    if (FdIsFailing(descriptor, Failing::Write)) return Fail(ENOSPC);
    // Calling write here would come back to this function.
    return syscall(SYS_write, descriptor, buffer, count);
}

extern "C" int fsync(int descriptor) {
    if (FdIsFailing(descriptor, Failing::Sync)) return Fail(EIO);
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

extern "C" int rename(const char* from, const char* to) noexcept {
    if (PathIsFailing(from, Failing::Replace)) return Fail(EIO);
    return renameat(AT_FDCWD, from, AT_FDCWD, to);
}
