/*
 * Reads and replaces whole files through OpenFile, which owns one descriptor and closes it on
 * every way out. Each system call's result goes through Check, which turns a failure into an
 * exception with the step and the path. Write relies on its order: the content is synced under a
 * temporary name before the rename makes it visible.
 */
#include "engine/system/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>

#include <system_error>
#include <utility>

#include "engine/system/JsonField.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void Check(bool succeeded, const char* step, const fs::path& file) {
    if (succeeded) return;
    // Taken before the message is built, as building strings may change errno.
    const int reason = errno;
    throw std::system_error(reason, std::generic_category(), std::string("cannot ") + step + " " + file.string());
}

class OpenFile {
public:
    OpenFile(fs::path file, int flags)
        : path(std::move(file)), descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        Check(descriptor >= 0, "open", path);
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }

    std::string ReadAll(std::size_t limit) {
        std::string content;
        char buffer[1 << 16];
        // Zero is the end of the file and ends the loop; -1 counts as true, so a failed read
        // enters the body and is thrown by Check.
        while (const ssize_t count = TEMP_FAILURE_RETRY(read(descriptor, buffer, sizeof buffer))) {
            Check(count > 0, "read", path);
            // Tested before appending: with a limit of 100, a file of 100 bytes passes and one of
            // 101 is refused.
            if (content.size() + count > limit) {
                throw Files::FileTooLong(path, limit);
            }
            content.append(buffer, count);
        }
        return content;
    }

    void WriteAll(std::string_view content) {
        while (!content.empty()) {
            // A write may take only part of the content; the next round goes on with the rest.
            const ssize_t count = TEMP_FAILURE_RETRY(write(descriptor, content.data(), content.size()));
            Check(count > 0, "write", path);
            content.remove_prefix(count);
        }
    }

    void SyncAndClose() {
        Check(fsync(descriptor) == 0, "sync", path);
        // The member becomes -1 before close runs, so the destructor does not close the number a
        // second time, even when this close fails.
        Check(close(std::exchange(descriptor, -1)) == 0, "close", path);
    }

private:
    // Must stay declared before the descriptor, whose initializer opens this path.
    fs::path path;
    int descriptor;
};

}  // namespace

Files::FileTooLong::FileTooLong(const fs::path& file, std::size_t limit)
    : std::system_error(std::make_error_code(std::errc::file_too_large)),
      reason(fmt::format("it is longer than the {} bytes that such a file may hold", Grouped(limit))),
      message(fmt::format("cannot read {}: {}", file.string(), reason)) {}

std::string Files::Read(const fs::path& file, std::size_t limit) {
    return OpenFile(file, O_RDONLY).ReadAll(limit);
}

void Files::Write(const fs::path& file, std::string_view content) {
    const fs::path folder = fs::absolute(file).parent_path();
    // Beside the target, so both are on one file system, which rename needs.
    const fs::path temporary = file.string() + ".temp";
    std::error_code made;
    fs::create_directories(folder, made);
    if (made) throw std::system_error(made, "cannot make the folder " + folder.string());

    OpenFile out(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    try {
        out.WriteAll(content);
        out.SyncAndClose();
        Check(rename(temporary.c_str(), file.c_str()) == 0, "replace", file);
    } catch (const std::system_error&) {
        // Check has already kept the errno of the failed step, so unlink cannot change the error
        // that is rethrown.
        unlink(temporary.c_str());
        throw;
    }
    // Syncing the folder makes the rename itself last through a power cut. A failure here throws
    // although the file already has its new content.
    OpenFile(folder, O_RDONLY | O_DIRECTORY).SyncAndClose();
}

}  // namespace engine
