/*
 * Builds what a plan shows beyond its tiles. BuildScenery tiles the ground on the root, stands a
 * picture on each scenery cell, overgrows the wilds, lights the lamps and rooms, and last adds the
 * vignette and the weather. Pictures are asked for through the constants at the top, most of whose
 * keys take the plan's theme. Growth and lights vary by MapPlan::Dice, so they come out the same
 * each time a map is built.
 */
#include "battle/map/scenery/Scenery.h"

#include "battle/map/scenery/Atmosphere.h"
#include "battle/map/scenery/PulsingSprite.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/world/ParticleEmitter.h"

namespace game {
namespace {

constexpr int GroundOrder = -100, LightOrder = -10, StandingOrder = 10, WeatherOrder = 40, VignetteOrder = 45;
constexpr float WildsOvergrown = 0.55f;
constexpr Color WildsDusk{0.62f, 0.62f, 0.74f};
// The weather starts in an area wider than the view, so that some is there wherever the camera goes.
constexpr float WeatherMargin = 4;

using Picture = engine::Asked<engine::PictureAsk>;

const engine::AskValues Themes{"the theme of each map's plan", [] { return engine::FillsOf(MapPlan::Themes()); }};
const engine::PictureAsk Ground{"Assets/Asset/Maps/{0}/ground.png", "the map tiles as its ground", Themes};
const engine::PictureAsk Vignette{"Assets/Asset/Maps/{0}/vignette.png", "the map lays over the view at its edges",
                                  Themes};
const engine::PictureAsk Mote{"Assets/Asset/Maps/{0}/mote.png", "the map's weather blows about", Themes};
const engine::PictureAsk Light{"Assets/Asset/Maps/{0}/light.png", "the map's lamps cast", Themes};
const engine::PictureAsk Standing{"Assets/Asset/Maps/{0}/{1}.png",
                                  "the map stands on a cell of the plan's sign for it",
                                  {"the theme of each map's plan, with each of the scenery's signs", [] {
                                       // One fill for each pair of theme and picture: two themes
                                       // with the six scenery signs make twelve keys.
                                       std::vector<engine::Ask::Fill> fills;
                                       for (const std::string& theme : MapPlan::Themes()) {
                                           for (const auto& scenery : signs::AllScenery)
                                               fills.push_back({theme, scenery.picture});
                                       }
                                       return fills;
                                   }}};
const engine::PictureAsk RoomLight{"Assets/Asset/Maps/room_light.png", "each room casts about its mine"};

// What a cell's dice are thrown for.
enum Throw { Overgrown = 2, ShiftX, ShiftY, Height, Mirrored, Flicker };

void AddLight(Builder parent, Vec2 position, const Picture& picture, float dice) {
    auto& light = parent.Child("Light").At(position).Add<PulsingSprite>(picture, LightOrder);
    light.additive = true;
    // Periods run from 1.6 to 2.6 seconds by the dice, so lights side by side fall out of step.
    light.period = 1.6f + dice;
    light.dimmest = 0.82f;
}

SpriteRenderer& AddStanding(Builder parent, const MapPlan& plan, const char* picture, Vec2 position, float scale = 1) {
    return parent.Child(picture).At(position).Scaled(scale).Add<SpriteRenderer>(Standing(plan.theme, picture),
                                                                                StandingOrder);
}

void Overgrow(Builder parent, const MapPlan& plan) {
    for (const Vec2Int cell : plan.CellsOf(signs::Wilds)) {
        const auto dice = [&](Throw purpose) { return MapPlan::Dice(cell, purpose); };
        // Only well inside the wilds, where it hides nobody.
        const bool inside =
            plan.At(cell + Vec2Int(0, 1)) == signs::Wilds && plan.At(cell - Vec2Int(0, 1)) == signs::Wilds;
        // Beyond the grid counts as wilds, so a cell of the top row needs only the one below it to
        // be wild. About 55 in 100 of the inner cells are overgrown.
        if (!inside || dice(Overgrown) > WildsOvergrown) continue;
        const Vec2 shift = (Vec2(dice(ShiftX), dice(ShiftY)) - 0.5f) * 0.4f;
        // The same throw picks the picture and its scale, so rocks are the small ones: 0.2 gives a
        // rock at 0.86, 0.5 a tall one at 0.95.
        const char* picture = dice(Height) < 0.3f ? "rock" : "tall";
        SpriteRenderer& growth =
            AddStanding(parent, plan, picture, MapPlan::Center(cell) + shift, 0.8f + 0.3f * dice(Height));
        growth.flipX = dice(Mirrored) < 0.5f;
        growth.color = WildsDusk;
    }
}

void AddAtmosphere(Builder object, const MapPlan& plan) {
    auto& atmosphere = object.Add<Atmosphere>();
    atmosphere.vignette = engine::LoadPicture(Vignette(plan.theme));
    atmosphere.order = VignetteOrder;

    const MapPlan::Weather& weather = plan.weather;
    auto& motes = object.Add<ParticleEmitter>(Mote(plan.theme), WeatherOrder);
    const float heading = AngleOf(weather.drift), speed = Length(weather.drift);
    motes.loop = true;
    motes.rate = weather.rate;
    motes.area = Camera::ViewSize(Camera::UsualHalfHeight) + WeatherMargin;
    motes.lifetime = {weather.lifetime * 0.7f, weather.lifetime * 1.3f};
    motes.angle = {heading - 20, heading + 20};
    motes.speed = {speed * 0.6f, speed * 1.4f};
    motes.scale = {0.6f, 1.2f};
    // Each key is an alpha and its moment in the life: motes fade in over the first 30% and out
    // over the last 30%, so none pops up or vanishes at once.
    motes.colorOverLife.alphaKeys = {{0, 0}, {1, 0.3f}, {1, 0.7f}, {0, 1}};
}

}  // namespace

void BuildScenery(Builder root, const MapPlan& plan) {
    auto& ground = root.Add<SpriteRenderer>(Ground(plan.theme), GroundOrder);
    ground.tiled = true;
    ground.still = true;
    ground.SetSize(plan.WorldSize());

    const Builder scenery = root.Child("Scenery");
    for (const auto& [sign, picture] : signs::AllScenery) {
        for (const Vec2Int cell : plan.CellsOf(sign)) AddStanding(scenery, plan, picture, MapPlan::Center(cell));
    }
    Overgrow(scenery, plan);
    for (const Vec2Int cell : plan.CellsOf(signs::Lamp)) {
        AddLight(scenery, MapPlan::Center(cell), Light(plan.theme), MapPlan::Dice(cell, Flicker));
    }
    for (const MapPlan::Room& room : plan.rooms) {
        // The light hangs halfway between the mine and the room's middle. The door supplies the
        // cell for the dice, as neither of those points is a cell.
        AddLight(scenery, Lerp(room.mine, room.middle, 0.5f), RoomLight, MapPlan::Dice(room.door, Flicker));
    }
    // On a child of its own, because Atmosphere moves its object to the camera at each update; on
    // the root it would drag the ground and scenery along.
    AddAtmosphere(root.Child("Atmosphere"), plan);
}

}  // namespace game
