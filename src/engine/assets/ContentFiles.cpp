/*
 * Lists the files of one folder whose names mark them as content.
 */
#include "engine/assets/ContentFiles.h"

#include <algorithm>

namespace engine::ContentFiles {

bool IsContent(std::string_view name, std::string_view ending) {
    // The length test also makes sure that the name is not empty before front() reads it.
    return name.size() > ending.size() && name.ends_with(ending) &&
           std::string_view(".~#").find(name.front()) == name.npos;
}

std::vector<std::filesystem::path> In(const std::filesystem::path& folder, std::string_view ending) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (IsContent(entry.path().filename().string(), ending)) files.push_back(entry.path());
    }
    // A directory is listed in no fixed order, so sorting is what makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

}  // namespace engine::ContentFiles
