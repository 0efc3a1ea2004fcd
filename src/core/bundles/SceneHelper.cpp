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
    const auto text = std::filesystem::exists(external) ? Files::Read(external)
                                                        : PathHelper::BuiltInText(EASY_DEFINE::BUILDIN_SCENES_NAME);
    if (!text) return;

    for (const std::string& line : Utils::LinesAfterTitle(*text)) {
        const auto fields = Utils::Split(line, ':');
        const auto says = [&](const char* word) {
            return fields.size() > 1 && strcasecmp(fields[1].c_str(), word) == 0;
        };
        if (!says("True") && !says("False")) throw std::runtime_error("malformed line in the list of scenes: " + line);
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
