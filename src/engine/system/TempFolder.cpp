#include "engine/system/TempFolder.h"

#include <cstdlib>
#include <system_error>

namespace engine {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "brennock-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace engine
