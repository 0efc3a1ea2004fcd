#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace game::AssetBundles {

namespace EASY_DEFINE {
inline constexpr const char* ASSET_LIST_NAME = "assetlist";
inline constexpr const char* BUNDLE_INFO_NAME = "bundleinfo";
inline constexpr const char* BUILDIN_SCENES_NAME = "buildinscenes";
inline constexpr const char* ASSET_LIST_FILE = "assetlist.bytes";
inline constexpr const char* BUNDLE_INFO_FILE = "bundleinfo.bytes";
inline constexpr const char* BUILDIN_SCENES_FILE = "buildinscenes.bytes";
}  // namespace EASY_DEFINE

// Where the updater's files lie.
namespace PathHelper {

// Makes the external asset folder: the data folder's path with `loadPath` appended. Only the first call counts.
void Init(const std::string& loadPath);
// Ends in a slash.
const std::string& EXTERNAL_ASSET_PATH();
// Names come from a server: false for one that would name a place outside the external asset folder, or the
// folder itself.
bool StaysInside(const std::string& name);
// Throws for a name that does not stay inside.
std::filesystem::path ExternalFile(const std::string& name);
// The text of a list that is shipped with the game, if there is one of that name, and where it lies. A file past
// `limit` throws, as Files::Read does.
std::optional<std::string> BuiltInText(const std::string& name, std::size_t limit = std::size_t(-1));
std::filesystem::path BuiltInFile(const std::string& name);

}  // namespace PathHelper
}  // namespace game::AssetBundles
