#pragma once

#include <filesystem>
#include <string>

// A command run as a user runs it, by the shell.
namespace support {

struct Outcome {
    int status;  // -1: ended by a signal
    std::string out, errors;
};

// Runs the command in `where`, keeping what it prints in the files "out" and "errors" there.
Outcome Shell(const std::filesystem::path& where, const std::string& command);

}  // namespace support
