#include "core/bundles/SceneHelper.h"

#include <strings.h>

#include <map>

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
    const std::string external = PathHelper::EXTERNAL_ASSET_PATH() + EASY_DEFINE::BUILDIN_SCENES_FILE;
    const bool outside = std::filesystem::exists(external);
    const auto text = outside ? Files::Read(external) : PathHelper::BuiltInText(EASY_DEFINE::BUILDIN_SCENES_NAME);
    if (!text) return;

    const std::vector<std::string> lines = Utils::LinesAfterTitle(*text);
    for (std::size_t at = 0; at < lines.size(); ++at) {
        const auto fields = Utils::Split(lines[at], ':');
        const auto says = [&](const char* word) {
            return fields.size() > 1 && strcasecmp(fields[1].c_str(), word) == 0;
        };
        if (!says("True") && !says("False")) {
            // The title is line 1. A damaged line may be very long, or not text.
            const std::string file =
                outside ? external : PathHelper::BuiltInFile(EASY_DEFINE::BUILDIN_SCENES_NAME).string();
            throw std::runtime_error(
                fmt::format("{}: line {} is {}, not a scene's path and True or False joined by \":\"", file, at + 2,
                            Log::Quote(lines[at])));
        }
        scenes.buildInSceneMap.emplace(ScenePath2SceneName(fields[0]), says("True"));
    }
    scenes.inited = true;
}

bool isBuildInSceneByName(const std::string& sceneName) {
    const Scenes& scenes = Service<Scenes>();
    const auto found = scenes.buildInSceneMap.find(sceneName);
    return !scenes.inited || (found != scenes.buildInSceneMap.end() && found->second);
}

bool isBuildInSceneByPath(const std::string& scenePath) {
    return isBuildInSceneByName(ScenePath2SceneName(scenePath));
}

std::string ScenePath2SceneName(const std::string& scenePath) {
    return std::filesystem::path(scenePath).stem();
}

}  // namespace game::AssetBundles::SceneHelper
