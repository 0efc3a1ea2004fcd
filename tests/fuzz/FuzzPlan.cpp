// The plan reader, on a plan as a designer writes it, and what the editor and the export make of a plan it takes:
// the tile layers, whose map file the map reader must take again or refuse in the game's words.
#include "Shared.h"
#include "battle/map/SimpleTileMap.h"
#include "battle/map/plan/MapPlan.h"
#include "battle/map/plan/PlanPainter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Engine();
    const std::string input = fuzz::Text(data, size);
    fuzz::Reading(input);
    std::optional<game::MapPlan> plan;
    try {
        plan.emplace(input);
    } catch (const std::exception& error) {
        fuzz::Refused(error);
        return 0;
    }
    // A room's door opens onto its floor, and its mine lies within the plan.
    for (const game::MapPlan::Room& room : plan->rooms) {
        if (plan->At(room.door) != game::signs::Door || plan->Inwards(room.door) == engine::Vec2Int{0, 0}) __builtin_trap();
        if (room.floor.empty() || std::abs(room.mine.x) > plan->WorldSize().x) __builtin_trap();
    }
    const game::SimpleTileMap map{game::PaintPlan(*plan)};
    try {
        if (game::SimpleTileMap::FromJson(map.ToJson()).ToJson() != map.ToJson()) __builtin_trap();
    } catch (const std::exception& error) {
        fuzz::Refused(error);
    }
    return 0;
}
