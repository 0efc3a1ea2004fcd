#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

// Which scenes are built into the game, and which come in bundles. Until it has a list, all count as built in.
namespace game::AssetBundles::SceneHelper {

// A list of scenes holds a title and a line for each scene, a few dozen bytes: a longer file than this, some thousand
// scenes, is no list the game made, and is refused before it is read whole.
inline constexpr std::size_t LongestFile = 64 << 10;

// Reads the external list, or else the shipped one: a title, then lines such as "Scenes/Main.scene:True". Throws for
// a damaged list or one past LongestFile, naming the file.
void Init();
// Whether each scene of a list is built in, by its name. Throws for a line that is not a scene's path and True or
// False, naming `file` and the line.
std::map<std::string, bool> ReadList(std::string_view text, const std::string& file);
bool isBuildInSceneByName(const std::string& sceneName);
bool isBuildInSceneByPath(const std::string& scenePath);
std::string ScenePath2SceneName(const std::string& scenePath);

}  // namespace game::AssetBundles::SceneHelper
