#include "Shared.h"

#include <cstdlib>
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
        // The engine's own statics were made inside the call above, after `run`, and so would go before it at
        // exit: the engine is ended first.
        std::atexit([] { TheRun().engine.reset(); });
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
