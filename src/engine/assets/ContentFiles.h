#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

// Which files of a content folder are its content. Editors leave their own files beside the ones they edit: a
// spreadsheet's lock file ".~lock.menus.csv#", a swap file ".menus.csv.swp", backups "menus.csv~" and
// "#menus.csv#", an office lock "~$menus.csv". A name is content of a kind when it ends with the kind's ending
// exactly (".csv", in small letters), has more before it, and does not begin with '.', '~' or '#'. The build
// copies a folder by the same rule.
namespace engine::ContentFiles {

bool IsContent(std::string_view name, std::string_view ending);

// The content files of that kind directly in `folder`, ordered by name. Throws std::system_error when the folder
// cannot be listed.
std::vector<std::filesystem::path> In(const std::filesystem::path& folder, std::string_view ending);

}  // namespace engine::ContentFiles
