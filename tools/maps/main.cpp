// Exports every plan of RESOURCES/maps/ as the map file that the game reads, the way the editor's save button does:
// export_maps RESOURCES [ASSETS]. A plan that cannot be read or exported stops it with one line that names the plan,
// by its source in ASSETS where that is given.

#include <iostream>

#include "battle/editor/DrawingGrid.h"
#include "battle/map/MapManager.h"
#include "engine/Engine.h"
#include "engine/system/Files.h"
#include "engine/system/TempFolder.h"

using namespace game;

int main(int argc, char** argv) try {
    if (argc < 2 || argc > 3) throw std::runtime_error("usage: export_maps RESOURCES [ASSETS]");
    const TempFolder dataFolder;
    const Engine engine({.dataFolder = dataFolder.Path(), .resourceFolder = argv[1], .simulated = true});
    MapManager& exporter = Scene::Create("MapManager").Add<MapManager>();
    for (int id = 1; std::filesystem::exists(Assets::Path(MapPlan::KeyOf(id))); ++id) {
        const std::string key = MapPlan::KeyOf(id);
        const std::string name = argc == 3 ? (std::filesystem::path(argv[2]) / key).string() : key;
        try {
            exporter.grid = CreateDrawingGrid(*MapPlan::Load(key));
        } catch (const Files::FileTooLong& error) {
            std::cerr << fmt::format("{}: {}\n", name, error.Reason());
            return EXIT_FAILURE;
        } catch (const std::exception& error) {
            std::cerr << fmt::format("{}: {}\n", name, error.what());
            return EXIT_FAILURE;
        }
        // The save logs why it refuses a map, naming the plan.
        exporter.gridSource = name;
        if (!exporter.SaveMap(fmt::format("Map{}", id))) return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "export_maps: " << error.what() << '\n';
    return EXIT_FAILURE;
}
