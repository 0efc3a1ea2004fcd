#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// A fresh folder under $TMPDIR (or /tmp), named NAME-XXXXXX, that is removed with all it holds.
//
// A process that is killed cannot remove its folder. So beside each lies NAME-XXXXXX.lock, locked for as long as
// its process lives, and the first folder a process makes under a name first removes those of that name whose
// process has gone.
class TempFolder {
public:
    explicit TempFolder(std::string_view name = "brennock");
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

private:
    std::filesystem::path path;
    int lock = -1;
};

}  // namespace engine
