#include "Shared.h"

#include <optional>

#include "engine/system/TempFolder.h"

namespace fuzz {
namespace {

struct Run {
    engine::TempFolder folder;
    std::optional<engine::Engine> engine;
};

Run& TheRun() {
    static Run run;
    if (!run.engine) {
        run.engine.emplace(engine::RunOptions{.dataFolder = run.folder / "data",
                                              .seed = 1,
                                              .language = engine::Language::English,
                                              .simulated = true});
    }
    return run;
}

}  // namespace

engine::Engine& Engine() {
    return *TheRun().engine;
}

const std::filesystem::path& DataFolder() {
    return engine::Application::DataFolder();
}

}  // namespace fuzz
