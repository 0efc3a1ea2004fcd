/*
 * Derives both bundle folders from engine paths: with resources in `/game` and version 1.2, the
 * build folder is `/game_Bundle/1.2`.
 */
#include "core/assets/AddressablePath.h"

#include "core/utils/Tools.h"
#include "engine/system/Application.h"

namespace game::AddressablePath {

std::string BuildPath() {
    const std::string assets = engine::Application::ResourceFolder() / "Assets";
    return Tools::ReplaceAll(assets, "/Assets", "_Bundle/") + engine::Application::Version();
}

std::string LocalLoadPath() {
    return engine::Assets::Path("Assets/StreamingAssets");
}

}  // namespace game::AddressablePath
