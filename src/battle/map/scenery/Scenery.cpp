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

// What a cell's dice are thrown for.
enum Throw { Overgrown = 2, ShiftX, ShiftY, Height, Mirrored, Flicker };

void AddLight(Builder parent, Vec2 position, const std::string& picture, float dice) {
    auto& light = parent.Child("Light").At(position).Add<PulsingSprite>(picture, LightOrder);
    light.additive = true;
    light.period = 1.6f + dice;
    light.dimmest = 0.82f;
}

SpriteRenderer& AddStanding(Builder parent, const MapPlan& plan, const char* picture, Vec2 position, float scale = 1) {
    return parent.Child(picture).At(position).Scaled(scale).Add<SpriteRenderer>(plan.PictureKey(picture),
                                                                                StandingOrder);
}

void Overgrow(Builder parent, const MapPlan& plan) {
    for (const Vec2Int cell : plan.CellsOf(signs::Wilds)) {
        const auto dice = [&](Throw purpose) { return MapPlan::Dice(cell, purpose); };
        // Only well inside the wilds, where it hides nobody.
        const bool inside =
            plan.At(cell + Vec2Int(0, 1)) == signs::Wilds && plan.At(cell - Vec2Int(0, 1)) == signs::Wilds;
        if (!inside || dice(Overgrown) > WildsOvergrown) continue;
        const Vec2 shift = (Vec2(dice(ShiftX), dice(ShiftY)) - 0.5f) * 0.4f;
        const char* picture = dice(Height) < 0.3f ? "rock" : "tall";
        SpriteRenderer& growth =
            AddStanding(parent, plan, picture, MapPlan::Center(cell) + shift, 0.8f + 0.3f * dice(Height));
        growth.flipX = dice(Mirrored) < 0.5f;
        growth.color = WildsDusk;
    }
}

void AddAtmosphere(Builder object, const MapPlan& plan) {
    auto& atmosphere = object.Add<Atmosphere>();
    atmosphere.vignette = Assets::Get<Sprite>(plan.PictureKey("vignette"));
    atmosphere.order = VignetteOrder;

    const MapPlan::Weather& weather = plan.weather;
    auto& motes = object.Add<ParticleEmitter>(plan.PictureKey("mote"), WeatherOrder);
    const float heading = AngleOf(weather.drift), speed = Length(weather.drift);
    motes.loop = true;
    motes.rate = weather.rate;
    motes.area = Camera::ViewSize(Camera::UsualHalfHeight) + WeatherMargin;
    motes.lifetime = {weather.lifetime * 0.7f, weather.lifetime * 1.3f};
    motes.angle = {heading - 20, heading + 20};
    motes.speed = {speed * 0.6f, speed * 1.4f};
    motes.scale = {0.6f, 1.2f};
    motes.colorOverLife.alphaKeys = {{0, 0}, {1, 0.3f}, {1, 0.7f}, {0, 1}};
}

}  // namespace

void BuildScenery(Builder root, const MapPlan& plan) {
    auto& ground = root.Add<SpriteRenderer>(plan.PictureKey("ground"), GroundOrder);
    ground.tiled = true;
    ground.still = true;
    ground.SetSize(plan.WorldSize());

    const Builder scenery = root.Child("Scenery");
    for (const auto& [sign, picture] : signs::AllScenery) {
        for (const Vec2Int cell : plan.CellsOf(sign)) AddStanding(scenery, plan, picture, MapPlan::Center(cell));
    }
    Overgrow(scenery, plan);
    for (const Vec2Int cell : plan.CellsOf(signs::Lamp)) {
        AddLight(scenery, MapPlan::Center(cell), plan.PictureKey("light"), MapPlan::Dice(cell, Flicker));
    }
    for (const MapPlan::Room& room : plan.rooms) {
        AddLight(scenery, Lerp(room.mine, room.middle, 0.5f), "Assets/Asset/Maps/room_light.png",
                 MapPlan::Dice(room.door, Flicker));
    }
    AddAtmosphere(root.Child("Atmosphere"), plan);
}

}  // namespace game
