// Exports every plan of RESOURCES/maps/ as the map file that the game reads, the way the editor's save button does.

#include <iostream>

#include "battle/editor/DrawingGrid.h"
#include "battle/map/MapManager.h"
#include "engine/Engine.h"
#include "engine/system/TempFolder.h"

using namespace game;

int main(int argc, char** argv) try {
    if (argc != 2) throw std::runtime_error("usage: export_maps RESOURCES");
    const TempFolder dataFolder;
    const Engine engine({.dataFolder = dataFolder.Path(), .resourceFolder = argv[1], .simulated = true});
    MapManager& exporter = Scene::Create("MapManager").Add<MapManager>();
    for (int id = 1; std::filesystem::exists(Assets::Path(MapPlan::KeyOf(id))); ++id) {
        // A plan that cannot be read is logged, naming it, as the game logs it.
        const Asset<MapPlan> plan = Assets::Get<MapPlan>(MapPlan::KeyOf(id));
        if (!plan) return EXIT_FAILURE;
        try {
            exporter.grid = CreateDrawingGrid(*plan);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", MapPlan::KeyOf(id), error.what()));
        }
        exporter.gridSource = MapPlan::KeyOf(id);
        if (!exporter.SaveMap(fmt::format("Map{}", id))) return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "export_maps: " << error.what() << '\n';
    return EXIT_FAILURE;
}
