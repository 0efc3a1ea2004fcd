#include "core/bundles/PathHelper.h"

#include "core/Prelude.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"

namespace game::AssetBundles {
namespace {

namespace fs = std::filesystem;

struct ExternalFolder {
    std::string path;
};

}  // namespace

void PathHelper::Init(const std::string& loadPath) {
    std::string& path = Service<ExternalFolder>().path;
    if (!path.empty()) return;
    path = Application::DataFolder().string() + loadPath + "/";
    fs::create_directories(path);
}

const std::string& PathHelper::EXTERNAL_ASSET_PATH() {
    return Service<ExternalFolder>().path;
}

bool PathHelper::StaysInside(const std::string& name) {
    const fs::path path = name;
    const bool climbs = std::find(path.begin(), path.end(), "..") != path.end();
    return !climbs && !path.is_absolute() && path.has_filename() && path.filename() != "." &&
           name.find('\0') == name.npos;
}

fs::path PathHelper::ExternalFile(const std::string& name) {
    if (EXTERNAL_ASSET_PATH().empty()) throw std::logic_error("there is no asset folder yet");
    if (!StaysInside(name)) {
        throw std::runtime_error(fmt::format("the bundle name \"{}\" leaves the asset folder", Log::Excerpt(name)));
    }
    return EXTERNAL_ASSET_PATH() + name;
}

fs::path PathHelper::BuiltInFile(const std::string& name) {
    return Assets::Path("config/" + name + ".bytes");
}

std::optional<std::string> PathHelper::BuiltInText(const std::string& name, std::size_t limit) {
    const fs::path file = BuiltInFile(name);
    return fs::exists(file) ? std::optional(Files::Read(file, limit)) : std::nullopt;
}

}  // namespace game::AssetBundles
