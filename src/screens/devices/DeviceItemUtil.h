#pragma once

#include <map>
#include <string>

#include "core/Prelude.h"
#include "data/Pay.h"
#include "data/TowerType.h"

namespace game {

class UpgradeDevicesItem;

// Opens the build or the upgrade panel for a tapped cell, and holds the rules that both go by. Every rule is about
// the user's room on the current map.
namespace DeviceItemUtil {

inline constexpr const char* SelectItemPath = "Assets/Asset/GameComn/Prefab/MapItemSelectItem.prefab";
// A maximum count that stands for "as many as fit".
inline constexpr int NoCountLimit = 99;

struct Prerequisite {
    bool ok = true;
    std::string message;  // what is missing
};

struct Count {
    int built = 0;
    int maximum = 0;
};

// Does nothing while the panel of an earlier tap is open or loading.
void ShowDevicePage(Vec2 position, int defaultPage);
void ShowSelectState(Vec2 position);
// Also lets the next tap open a panel.
void HideSelectState();
// The gun's and the generator's rows while the build panel is open, for the guide to point at.
std::map<TowerType, Handle<UpgradeDevicesItem>>& PointerItemDic();

// The door and the generator that a price asks for.
Prerequisite OtherDeviceLimit(const Pay& pay);
// A kind that the map does not list has reached both limits.
bool ReachLevelLimit(TowerType type, int level);
Count CountLimitValue(TowerType type);
bool ReachCountLimit(TowerType type);
bool CheckResourcesEnough(const Pay& pay);

}  // namespace DeviceItemUtil

}  // namespace game
