#pragma once

#include <string>

// Which scenes are built into the game, and which come in bundles. Until it has a list, all count as built in.
namespace game::AssetBundles::SceneHelper {

// Reads the external list, or else the shipped one: a title, then lines such as "Scenes/Main.scene:True".
void Init();
bool isBuildInSceneByName(const std::string& sceneName);
bool isBuildInSceneByPath(const std::string& scenePath);
std::string ScenePath2SceneName(const std::string& scenePath);

}  // namespace game::AssetBundles::SceneHelper
