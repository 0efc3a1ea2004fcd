#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whole files. Every step is checked; a failure throws std::system_error naming the step and the file.
namespace engine::Files {

// A file longer than `limit` is refused as it is read, so that a huge or endless one costs no more than the limit.
inline constexpr std::size_t NoLimit = std::size_t(-1);
std::string Read(const std::filesystem::path& file, std::size_t limit = NoLimit);

// Makes the folder, writes `file` + ".temp", syncs it, renames it over `file` and syncs the folder. Whatever
// fails and whenever the process dies, `file` holds either the old content or the new.
void Write(const std::filesystem::path& file, std::string_view content);

}  // namespace engine::Files
