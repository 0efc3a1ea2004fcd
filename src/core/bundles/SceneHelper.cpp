/*
 * Answers whether a scene ships inside the game or comes in a bundle. Init picks one list,
 * ReadList turns its text into a map, and the two lookups read that map from a shared service.
 * Scenes are keyed by bare file name, so a path and a name lead to the same entry.
 */
#include "core/bundles/SceneHelper.h"

#include <strings.h>

#include "core/Prelude.h"
#include "core/bundles/PathHelper.h"
#include "core/bundles/Utils.h"
#include "engine/system/Files.h"

namespace game::AssetBundles::SceneHelper {
namespace {

struct Scenes {
    std::map<std::string, bool> buildInSceneMap;
    bool inited = false;
};

}  // namespace

void Init() {
    Scenes& scenes = Service<Scenes>();
    if (scenes.inited) return;
    // An external list replaces the shipped one entirely; the two are never merged.
    const std::string external = PathHelper::EXTERNAL_ASSET_PATH() + EASY_DEFINE::BUILDIN_SCENES_FILE;
    const bool outside = std::filesystem::exists(external);
    const auto text = outside ? Files::Read(external, LongestFile)
                              : PathHelper::BuiltInText(EASY_DEFINE::BUILDIN_SCENES_NAME, LongestFile);
    // Without text the flag stays unset, so a later Init tries again. The same holds when ReadList
    // throws, since the map is assigned only from a finished list.
    if (!text) return;
    scenes.buildInSceneMap =
        ReadList(*text, outside ? external : PathHelper::BuiltInFile(EASY_DEFINE::BUILDIN_SCENES_NAME).string());
    scenes.inited = true;
}

std::map<std::string, bool> ReadList(std::string_view text, const std::string& file) {
    std::map<std::string, bool> scenes;
    const std::vector<std::string> lines = Utils::LinesAfterTitle(text);
    for (std::size_t at = 0; at < lines.size(); ++at) {
        const auto fields = Utils::Split(lines[at], ':');
        // The whole field: a damaged one may hold a zero byte after the word.
        const auto says = [&](std::string_view word) {
            return fields.size() > 1 && fields[1].size() == word.size() &&
                   strncasecmp(fields[1].data(), word.data(), word.size()) == 0;
        };
        if (!says("True") && !says("False")) {
            // The title is line 1. A damaged line may be very long, or not text.
            throw std::runtime_error(
                fmt::format("{}: line {} is {}, not a scene's path and True or False joined by \":\"", file, at + 2,
                            Log::Quote(lines[at])));
        }
        // emplace keeps the first entry: if "A/Main.scene:True" comes before "B/Main.scene:False",
        // Main stays built in.
        scenes.emplace(ScenePath2SceneName(fields[0]), says("True"));
    }
    return scenes;
}

bool isBuildInSceneByName(const std::string& sceneName) {
    const Scenes& scenes = Service<Scenes>();
    const auto found = scenes.buildInSceneMap.find(sceneName);
    // Once a list is loaded, a scene that it doesn't name counts as not built in.
    return !scenes.inited || (found != scenes.buildInSceneMap.end() && found->second);
}

bool isBuildInSceneByPath(const std::string& scenePath) {
    return isBuildInSceneByName(ScenePath2SceneName(scenePath));
}

std::string ScenePath2SceneName(const std::string& scenePath) {
    return std::filesystem::path(scenePath).stem();
}

}  // namespace game::AssetBundles::SceneHelper
