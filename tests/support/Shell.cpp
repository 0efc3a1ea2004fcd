/*
 * Runs a command in a subshell inside the given directory, so that one redirection covers all its
 * output, then reads both files back.
 */
#include "support/Shell.h"

#include <fmt/format.h>
#include <sys/wait.h>

#include <cstdlib>

#include "engine/system/Files.h"

namespace support {

Outcome Shell(const std::filesystem::path& where, const std::string& command) {
    const int status = std::system(fmt::format("cd '{}' && ({}) >out 2>errors", where.string(), command).c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, engine::Files::Read(where / "out"),
            engine::Files::Read(where / "errors")};
}

}  // namespace support
