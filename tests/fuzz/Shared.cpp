#include "Shared.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/base/Log.h"
#include "engine/system/TempFolder.h"
#include "support/LibraryText.h"

namespace fuzz {
namespace {

// The engine is made inside the constructor, so that what it makes on first use, such as function-local tables,
// is made before the run is complete and therefore outlives it at exit.
struct Run {
    Run() {
        engine.emplace(engine::RunOptions{
            .dataFolder = folder / "data", .seed = 1, .language = engine::Language::English, .simulated = true});
    }

    engine::TempFolder folder;
    std::optional<engine::Engine> engine;
};

Run& TheRun() {
    static Run run;
    return run;
}

}  // namespace

void KeepLogShort() {
    constexpr int InputsPerLog = 10000;
    static int inputs = 0;
    if (++inputs % InputsPerLog == 0) engine::Log::Open(DataFolder() / "brennock.log", false);
}

void Refused(const std::exception& error) {
    if (!dynamic_cast<const nlohmann::json::exception*>(&error) && !support::SpeaksOfALibrary(error.what())) return;
    std::fprintf(stderr, "refused in a library's words: %s\n", error.what());
    __builtin_trap();
}

engine::Engine& Engine() {
    return *TheRun().engine;
}

const std::filesystem::path& DataFolder() {
    return engine::Application::DataFolder();
}

}  // namespace fuzz
