// Exports every plan of RESOURCES/maps/ as the map file that the game reads, the way the editor's save button does:
// export_maps RESOURCES [ASSETS]. Content that it cannot read or export stops it with one line that names the file,
// by its source in ASSETS where that is given, as the content check names it.

#include <iostream>

#include "battle/editor/DrawingGrid.h"
#include "battle/map/MapManager.h"
#include "content/check/Sources.h"
#include "engine/Engine.h"
#include "engine/system/Files.h"
#include "engine/system/TempFolder.h"

using namespace game;

namespace {

// A plan by its source where the sources are given, else by its key.
std::string PlanName(const std::optional<check::Sources>& sources, const std::string& key) {
    return sources ? sources->Name(key) : key;
}

int Export(const std::optional<check::Sources>& sources) {
    MapManager& exporter = Scene::Create("MapManager").Add<MapManager>();
    for (int id = 1; std::filesystem::exists(Assets::Path(MapPlan::KeyOf(id))); ++id) {
        const std::string key = MapPlan::KeyOf(id);
        try {
            exporter.grid = CreateDrawingGrid(*MapPlan::Load(key));
        } catch (const Files::FileTooLong& error) {
            std::cerr << fmt::format("{}: {}\n", PlanName(sources, key), error.Reason());
            return EXIT_FAILURE;
        } catch (const std::exception& error) {
            std::cerr << fmt::format("{}: {}\n", PlanName(sources, key), error.what());
            return EXIT_FAILURE;
        }
        // The save logs why it refuses a map, naming the plan.
        exporter.gridSource = PlanName(sources, key);
        if (!exporter.SaveMap(fmt::format("Map{}", id))) return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: export_maps RESOURCES [ASSETS]\n";
        return EXIT_FAILURE;
    }
    std::optional<check::Sources> sources;
    if (argc == 3) sources.emplace(argv[1], argv[2]);
    const TempFolder dataFolder;
    std::optional<Engine> engine;
    try {
        // The settings are read as the engine starts.
        engine.emplace(RunOptions{.dataFolder = dataFolder.Path(), .resourceFolder = argv[1], .simulated = true});
    } catch (const FatalError& error) {
        std::cerr << (sources ? sources->Rewrite(error.what()) : error.what()) << '\n';
        return EXIT_FAILURE;
    }
    try {
        return Export(sources);
    } catch (const std::exception& error) {
        std::cerr << "export_maps: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
