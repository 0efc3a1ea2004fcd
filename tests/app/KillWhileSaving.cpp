// Loaded into a built program with LD_PRELOAD, this kills it with SIGKILL at one chosen moment of its file writes.
//
// A moment is a step of writing a file through a temporary one: opening "X.temp", each write to it, its sync, its
// rename, the moment after the rename, and the sync of a folder. They are counted from 1 across the whole run.
//
//     KILL_AT_MOMENT=N   dies just before (or, for "after the rename", just after) the Nth moment
//     MOMENTS_FILE=F     writes the number of moments seen into F at a normal exit, so that a first run can tell
//                        how many there are to choose from
//
// Every call goes on to the kernel unchanged; only the counting is added.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int MostDescriptors = 1 << 16;

std::atomic<long> moments{0};
std::atomic<bool> temporary[MostDescriptors];

long KillAt() {
    static const long at = [] {
        const char* text = std::getenv("KILL_AT_MOMENT");
        return text ? std::atol(text) : 0L;
    }();
    return at;
}

// Says on stderr where it struck, for the experiment's tally.
void Moment(const char* step, const char* path) {
    const long now = ++moments;
    if (now != KillAt()) return;
    dprintf(STDERR_FILENO, "killed at moment %ld: %s %s\n", now, step, path);
    kill(getpid(), SIGKILL);
}

std::string PathOf(int descriptor) {
    char target[4096];
    const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), target, sizeof target);
    return length > 0 ? std::string(target, length) : "?";
}

bool EndsWithTemp(const char* path) {
    const std::size_t length = std::strlen(path);
    return length >= 5 && std::strcmp(path + length - 5, ".temp") == 0;
}

bool IsTemporary(int descriptor) {
    return descriptor >= 0 && descriptor < MostDescriptors && temporary[descriptor].load();
}

bool IsFolder(int descriptor) {
    struct stat status;
    return fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
}

int Opened(const char* path, int descriptor) {
    if (descriptor >= 0 && descriptor < MostDescriptors) temporary[descriptor] = EndsWithTemp(path);
    return descriptor;
}

int OpenAt(int folder, const char* path, int flags, va_list rest) {
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(rest, mode_t) : 0;
    if (EndsWithTemp(path)) Moment("open", path);
    return Opened(path, static_cast<int>(syscall(SYS_openat, folder, path, flags, mode)));
}

struct ReportAtExit {
    ~ReportAtExit() {
        if (const char* file = std::getenv("MOMENTS_FILE")) {
            if (std::FILE* out = std::fopen(file, "w")) {
                std::fprintf(out, "%ld\n", moments.load());
                std::fclose(out);
            }
        }
    }
} reportAtExit;

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const int descriptor = OpenAt(AT_FDCWD, path, flags, rest);
    va_end(rest);
    return descriptor;
}

int open64(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const int descriptor = OpenAt(AT_FDCWD, path, flags, rest);
    va_end(rest);
    return descriptor;
}

int openat(int folder, const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const int descriptor = OpenAt(folder, path, flags, rest);
    va_end(rest);
    return descriptor;
}

int openat64(int folder, const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const int descriptor = OpenAt(folder, path, flags, rest);
    va_end(rest);
    return descriptor;
}

ssize_t write(int descriptor, const void* buffer, size_t count) {
    if (IsTemporary(descriptor)) Moment("write", PathOf(descriptor).c_str());
    return syscall(SYS_write, descriptor, buffer, count);
}

int fsync(int descriptor) {
    if (IsTemporary(descriptor) || IsFolder(descriptor)) Moment("sync", PathOf(descriptor).c_str());
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

int close(int descriptor) {
    if (descriptor >= 0 && descriptor < MostDescriptors) temporary[descriptor] = false;
    return static_cast<int>(syscall(SYS_close, descriptor));
}

int rename(const char* from, const char* to) {
    const bool counted = EndsWithTemp(from);
    if (counted) Moment("rename", from);
    const int result = static_cast<int>(syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
    if (counted) Moment("after renaming", to);
    return result;
}

}  // extern "C"
