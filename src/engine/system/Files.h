#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whole files. Every step is checked; a failure throws std::system_error naming the step and the file.
namespace engine::Files {

std::string Read(const std::filesystem::path& file);

// Makes the folder, writes `file` + ".temp", syncs it, renames it over `file` and syncs the folder. Whatever
// fails and whenever the process dies, `file` holds either the old content or the new.
void Write(const std::filesystem::path& file, std::string_view content);

}  // namespace engine::Files
