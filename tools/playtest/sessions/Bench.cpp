/*
 * Measures update and frame times in a crowded match built to stay equally busy. Benchmark starts
 * the match, fills the characters' rooms with towers, sends soldiers, waits for them to spread
 * out, and then times a fixed number of frames. KeepEveryoneStanding runs as the driver's
 * afterFrame hook from before the rooms are filled, so the load does not shrink while frames are
 * counted. The report combines these timings with the drawing peaks, the process's peak memory and
 * the boot time.
 */
#include <sys/resource.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "battle/boss/ZombieConTroller.h"
#include "battle/characters/BaseCharacter.h"
#include "battle/map/MapManager.h"
#include "battle/match/Brennock.h"
#include "battle/waves/CorpseTide.h"
#include "battle/waves/CorpseTideManager.h"
#include "battle/waves/ZombieSoldierController.h"
#include "data/DataManager.h"
#include "playtest/Sight.h"
#include "playtest/players/Players.h"
#include "playtest/players/Walking.h"
#include "playtest/sessions/Sessions.h"
#include "towers/DoorTower.h"
#include "towers/TowerManager.h"

namespace playtest {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int BusiestMap = 5;
constexpr int WarmUpFrames = 60, MeasuredFrames = 600;
constexpr int TowerLevel = 8;
constexpr float SecondsToReachTheDoors = 10;
// Dealt out cell by cell and started again after the ninth, so the mix in a room depends on how
// many cells it has free.
constexpr TowerType RoomFilling[] = {TowerType::GunTower,       TowerType::GunTower,       TowerType::GunTower,
                                     TowerType::RocketGunTower, TowerType::GunTower,       TowerType::DronesTower,
                                     TowerType::GunTower,       TowerType::GeneratorTower, TowerType::Mining1Tower};

// Set during static initialisation, so boot_ms also covers what runs before Benchmark is called.
const Clock::time_point programStart = Clock::now();

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Rounded(double value) {
    return std::round(value * 100) / 100;
}

// No player could afford this scene, so the benchmark sets it up by hand.
void FillRoom(Handle<SceneObject> room) {
    int count = 0;
    for (const Vec2 cell : MapManager::Instance()->GetCanBuild(room)) {
        const auto setUp = [room, cell](Handle<SceneObject> object) {
            object->SetParent(room, Keep::Local);
            object->SetPosition(cell);
            BaseTower& tower = *object->Get<BaseTower>();
            tower.Init();
            // The second condition ends the loop for types whose highest level lies below
            // TowerLevel.
            while (tower.level < TowerLevel && !TowerManager::Instance().IsMaxLevel(tower.towerType, tower.level)) {
                tower.LevelUp();
            }
        };
        TowerManager::Instance().Create(RoomFilling[count++ % std::size(RoomFilling)], room, {room, setUp});
    }
}

// Nothing dies and no door breaks, so that the scene stays as busy as it was set up.
void KeepEveryoneStanding() {
    constexpr float Plenty = 1e7f;
    Brennock::Instance()->zombie->blood = Plenty;
    for (const auto& soldier : CorpseTideManager::Instance().GetSoldiers()) soldier->blood = Plenty;
    for (const auto& room : TowerManager::Instance().GetAllRoom()) {
        if (const auto door = TowerManager::Instance().GetTower<DoorTower>(room)) door->blood = Plenty;
    }
}

// A wave's row counts the soldiers for each room.
void SendSoldiers(Driver& driver, int count) {
    Brennock& match = *Brennock::Instance();
    const int rooms = std::ssize(match.GetCharacters());
    const auto rows = DataManager::Instance().GetLevelEnemy(BusiestMap);
    // The first row is left out, so the map needs at least two. The row with the fewest soldiers
    // per room lets the total come closest to the count asked for.
    const auto* smallest = *std::ranges::min_element(rows.begin() + 1, rows.end(), {},
                                                     [](const auto* row) { return row->MaxNumberPer; });
    const int perRow = smallest->MaxNumberPer * rooms;
    // Rounds the rows up: for 100 soldiers, 6 rooms and 3 per room, perRow is 18 and (100 + 17) /
    // 18 gives 6 rows, or 108 soldiers. The count is therefore a minimum, and the report gives the
    // number really present.
    match.DOCreateSoldier(Brennock::Wave((count + perRow - 1) / perRow, smallest));
    if (!driver.WaitUntil([&] { return std::ssize(CorpseTideManager::Instance().GetSoldiers()) >= count; }, 120)) {
        throw StepFailed("the soldiers do not come");
    }
}

}  // namespace

Json Benchmark(Driver& driver, int soldiers) {
    Window& window = driver.Screen();
    PrepareProfile(driver, BusiestMap);
    driver.Step(2);
    window.Draw();
    // Read after the first draw, so the boot time includes loading, preparing the profile and
    // putting a picture on the screen.
    const double bootMilliseconds = MillisecondsSince(programStart);

    StartMatch(driver, BusiestMap);
    WalkIntoRoom(driver);
    Brennock& match = *Brennock::Instance();
    if (!driver.WaitUntil([&] { return match.m_gameStart; }, 60)) throw StepFailed("the match does not start");
    // Has to come before SendSoldiers, which adds the benchmark's own wave.
    match.m_corpseTide->DOClear();
    // Installed before the soldiers are sent, since doors and soldiers must also last through the
    // wait before measuring. It stays installed when Benchmark returns.
    driver.afterFrame = KeepEveryoneStanding;
    for (const auto& character : match.GetCharacters()) FillRoom(character->GetRoom());
    SendSoldiers(driver, soldiers);
    driver.Wait(SecondsToReachTheDoors);

    std::vector<double> frames;
    double updateSum = 0;
    DrawStatistics most;
    // Frames -60 to -1 are stepped and drawn like the rest but not recorded, so one-time costs of
    // the new scene stay out of the figures.
    for (int frame = -WarmUpFrames; frame < MeasuredFrames; ++frame) {
        const Clock::time_point start = Clock::now();
        driver.Step();
        // Taken between Step and Draw, so it leaves out the drawing; the frame time below includes
        // both.
        const double update = MillisecondsSince(start);
        const DrawStatistics drawn = window.Draw();
        if (frame < 0) continue;
        frames.push_back(MillisecondsSince(start));
        updateSum += update;
        // Each maximum is kept by itself, so the two may come from different frames.
        most = {std::max(most.drawCalls, drawn.drawCalls), std::max(most.sprites, drawn.sprites)};
    }
    // The percentiles are read by position and need ascending order: of 600 frames, p50 is index
    // 300 and p99 is index 594, with five frames at or above it.
    std::ranges::sort(frames);
    // On Linux ru_maxrss is in kilobytes, hence the division by 1024 below. It is the peak since
    // the process began, so boot and set-up count too.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);

    return {{"update_ms_mean", Rounded(updateSum / MeasuredFrames)},
            {"frame_ms_p50", Rounded(frames[MeasuredFrames / 2])},
            {"frame_ms_p99", Rounded(frames[MeasuredFrames * 99 / 100])},
            {"draw_calls", most.drawCalls},
            {"sprites", most.sprites},
            {"soldiers", CorpseTideManager::Instance().GetSoldiers().size()},
            {"peak_rss_mb", usage.ru_maxrss / 1024},
            {"boot_ms", std::lround(bootMilliseconds)}};
}

}  // namespace playtest
