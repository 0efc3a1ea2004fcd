#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string>

#include "engine/system/TempFolder.h"
#include "support/Shell.h"

// What the tests of the build's content steps share. Their sources are compiled with SOURCE_FOLDER and PYTHON.
namespace game::content {

inline const std::filesystem::path buildFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
inline const std::filesystem::path sourceFolder = SOURCE_FOLDER;

// A copy of the sources and of what the build made of them, in which an author's edit is built as the build does.
class Workshop {
public:
    Workshop() {
        for (const auto& [from, to] : {std::pair{sourceFolder / "assets", "assets"},
                                       {buildFolder / "content", "content"},
                                       {buildFolder / "resources", "resources"}}) {
            // Times kept, so that only what the edit touches is made again.
            Run(fmt::format("cp -a '{}' '{}'", from.string(), (folder / to).string()));
        }
    }

    std::filesystem::path Assets() const { return folder / "assets"; }
    std::filesystem::path Resources() const { return folder / "resources"; }

    // Builds the content; the refusal, if there is one, with the workshop's folder left out of its paths.
    support::Outcome Build() {
        support::Outcome built =
            Run(fmt::format("'{}' -B '{}' all assets content resources --export-maps '{}' --check-content '{}'", PYTHON,
                            (sourceFolder / "tools/content/build.py").string(), (buildFolder / "export_maps").string(),
                            (buildFolder / "check_content").string()));
        const std::string prefix = folder.Path().string() + "/";
        for (std::size_t at; (at = built.errors.find(prefix)) != std::string::npos;)
            built.errors.erase(at, prefix.size());
        return built;
    }

    support::Outcome Run(const std::string& command) { return support::Shell(folder.Path(), command); }

private:
    engine::TempFolder folder{"authoring"};
};

}  // namespace game::content
