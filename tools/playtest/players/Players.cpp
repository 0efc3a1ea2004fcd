#include "playtest/players/Players.h"

#include "battle/match/Brennock.h"
#include "data/profile/MapInfoManager.h"
#include "playtest/Sight.h"
#include "playtest/players/Hands.h"
#include "playtest/players/Shopper.h"
#include "playtest/players/Walking.h"
#include "towers/DoorTower.h"
#include "towers/TowerManager.h"

namespace playtest {
namespace {

constexpr float ThinkingTime = 0.25f;
constexpr float LongestMatch = 15 * 60;
constexpr float RepairBelow = 0.55f;
// How long the menu's gems take to fly in.
constexpr float GemsLand = 4;

// What the guide puts in a player's way: its pause at the balloon, the free airdrop, and its rewards.
void FollowTheGuide(Driver& driver) {
    if (Time::Scale() == 0) driver.TryTap("UIGame/Balloon");
    for (const char* button : {"AirDropDesPanel/Accept", "AirDropReward/Collect", "NoviceGuidePopu/Gain"}) {
        driver.TryTap(button);
    }
}

void TendTheRoom(Driver& driver, Shopper& shopper) {
    const auto door = TowerManager::Instance().GetTower<DoorTower>(Brennock::Instance()->GetPlayerRoom());
    if (door && door->GetBloodProgress() < RepairBelow) driver.TryTap("UIGame/Repair");
    if (const auto purchase = shopper.Next()) {
        if (purchase->tower ? Upgrade(driver, purchase->tower) : Build(driver, purchase->type))
            shopper.Bought(*purchase);
    }
}

}  // namespace

void PlayMatch(Driver& driver, const std::string& player) {
    if (player != "good" && player != "idle" && player != "absent") throw StepFailed("there is no player " + player);
    driver.Until("UIGame");
    // A match may be taken over after the user has found a room.
    if (player != "absent" && !Brennock::Instance()->GetPlayerRoom()) WalkIntoRoom(driver);

    Shopper shopper;
    const double deadline = Time::Now(TimeMode::Unscaled) + LongestMatch;
    while (Brennock::Instance()->player) {
        if (Time::Now(TimeMode::Unscaled) > deadline) throw StepFailed("the match does not end");
        if (!driver.TryTap("UIRepairDoor/GiveUp")) FollowTheGuide(driver);
        if (player == "good") TendTheRoom(driver, shopper);
        driver.Wait(ThinkingTime);
    }
    driver.Until("UIGameOver");
}

void StartMatch(Driver& driver, int map) {
    driver.Until("UIMain");
    // The menu opens on the newest map.
    for (int shown = MapInfoManager::Instance().GetMaxUnLockMapId(); shown > map; --shown) {
        driver.Tap("UIMain/LeftArrow");
    }
    driver.Tap("UIMain/Start");
    driver.Until("UIGameMatching");
    driver.Tap("UIGameMatching/Start");
    driver.Until("UIGame");
    if (Brennock::Instance()->curMapID != map) throw StepFailed(fmt::format("map {} cannot be played", map));
}

void CollectRewards(Driver& driver) {
    driver.Tap("UIGameOver/Receive");
    driver.Until("UIMain");
    // A level-up shows a moment after the menu.
    driver.Wait(2);
    while (driver.TryTap("UILevelUpgrade/Close")) driver.Wait(2);
    driver.Wait(GemsLand);
}

void WinMap(Driver& driver, int map, int tries) {
    for (int attempt = 0; attempt < tries; ++attempt) {
        StartMatch(driver, map);
        PlayMatch(driver, "good");
        CollectRewards(driver);
        if (MapInfoManager::Instance().GetPassedMapCount() >= map) return;
    }
    throw StepFailed(fmt::format("map {} was lost {} times", map, tries));
}

}  // namespace playtest
