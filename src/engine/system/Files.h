#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

// Whole files. Every step is checked; a failure throws std::system_error naming the step and the file.
namespace engine::Files {

// A file longer than its reader takes. The message names the file and says how long it may be, in words.
class FileTooLong : public std::system_error {
public:
    FileTooLong(const std::filesystem::path& file, std::size_t limit);
    const char* what() const noexcept override { return message.c_str(); }
    // The same without the file's name, for a line that names it already.
    const std::string& Reason() const { return reason; }

private:
    std::string reason, message;
};

// A file longer than `limit` is refused as it is read, so that a huge or endless one costs no more than the limit.
inline constexpr std::size_t NoLimit = std::size_t(-1);
std::string Read(const std::filesystem::path& file, std::size_t limit = NoLimit);

// Makes the folder, writes `file` + ".temp", syncs it, renames it over `file` and syncs the folder. Whatever
// fails and whenever the process dies, `file` holds either the old content or the new.
void Write(const std::filesystem::path& file, std::string_view content);

}  // namespace engine::Files
