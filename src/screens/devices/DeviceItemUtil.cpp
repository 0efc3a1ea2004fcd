/*
 * Opens the panel for a tapped cell and answers whether a tower may be built or raised.
 * ShowDevicePage records the match in a shared State, picks the upgrade or the build panel by
 * whether a tower stands on the cell, and may put a marker there. The panel calls HideSelectState
 * as it closes, which clears that record; until then further taps are ignored. The limit checks
 * keep no state here and ask the managers afresh at each call.
 */
#include "screens/devices/DeviceItemUtil.h"

#include "battle/map/MapManager.h"
#include "battle/match/Brennock.h"
#include "core/assets/AssetManager.h"
#include "core/utils/Tools.h"
#include "data/DataManager.h"
#include "engine/assets/Localization.h"
#include "screens/devices/UIDeviceCreate.h"
#include "screens/devices/UIDeviceUpgrade.h"
#include "screens/guide/NoviceGuideManager.h"
#include "towers/TowerManager.h"

namespace game::DeviceItemUtil {
namespace {

struct State {
    // The match in which a tap's panel is open, so that one which never got to close cannot block the next match.
    Owner _isShow;
    // Kept once loaded, so later taps move it rather than load another.
    Handle<SceneObject> s_selectObj;
    // Owns the marker's load, which closing the panel calls off.
    std::unique_ptr<Tracked> markerLoad;
    std::map<TowerType, Handle<UpgradeDevicesItem>> pointerItems;
};

Handle<SceneObject> PlayerRoom() {
    return Brennock::Instance()->GetPlayerRoom();
}

// A guide step that asks for a building overrides the page that the caller wanted: during
// BuildGun, a tap that asks for page 0 opens GunPage, which is 1.
int PageForGuide(int defaultPage) {
    switch (NoviceGuideManager::Instance().GetCurrentStep()) {
        case NoviceGuideStep::BuildGun: return UIDeviceCreate::GunPage;
        case NoviceGuideStep::BuildGeneratorTower: return UIDeviceCreate::GeneratorPage;
        default: return defaultPage;
    }
}

void PlaceMarker(Vec2 position, SceneObject& marker) {
    const Handle<SceneObject> map = MapManager::Instance()->m_mapTrans;
    // The load can end when there is no map; the marker then has no place and is destroyed instead
    // of kept.
    if (!map) return marker.Destroy();
    Service<State>().s_selectObj = marker;
    marker.SetActive(true);
    marker.SetParent(map, Keep::Local);
    marker.SetPosition(position);
}

const TermAsk DeviceLimit{
    "Game/device_limit", 2,
    "the build panel says of a tower that needs a higher door or generator, naming it and its level"};

}  // namespace

void ShowDevicePage(Vec2 position, int defaultPage) {
    State& state = Service<State>();
    if (state._isShow) return;
    state._isShow = Brennock::Instance()->MatchOwner();

    const Callback<> onHidden{WholeRun(), HideSelectState};
    if (const auto tower = TowerManager::Instance().CheckPosTower(PlayerRoom(), position)) {
        UIDeviceUpgrade::Show(tower, onHidden);
    } else {
        UIDeviceCreate::Show(position, PageForGuide(defaultPage), onHidden);
    }
    // The panel opens either way; the marker needs a cell that is among the buildable ones.
    if (std::ranges::count(MapManager::Instance()->GetCanBuild(PlayerRoom()), position) > 0) ShowSelectState(position);
}

void ShowSelectState(Vec2 position) {
    State& state = Service<State>();
    if (state.s_selectObj) return PlaceMarker(position, *state.s_selectObj);
    // A new Tracked replaces the previous one, which calls off a load still under way for an
    // earlier cell.
    state.markerLoad = std::make_unique<Tracked>();
    AssetManager::GetGameObjectAsync(SelectItemPath, {state.markerLoad.get(), std::bind_front(PlaceMarker, position)});
}

void HideSelectState() {
    State& state = Service<State>();
    // Dropped here so that a marker which is still loading cannot turn up after the panel has
    // closed.
    state.markerLoad.reset();
    Tools::SetActive(state.s_selectObj, false);
    state._isShow = nullptr;
}

std::map<TowerType, Handle<UpgradeDevicesItem>>& PointerItemDic() {
    return Service<State>().pointerItems;
}

Prerequisite OtherDeviceLimit(const Pay& pay) {
    for (const TowerType needed : {TowerType::DoorTower, TowerType::GeneratorTower}) {
        // The price carries required tower levels under the towers' codes. If it asks for door 3
        // and the highest door is 2, the answer is a refusal naming the door and 3; the generator
        // is then not looked at.
        const int level = pay.Amount(Code(needed));
        if (TowerManager::Instance().HighestLevel(needed, PlayerRoom()) >= level) continue;
        return {false, Localization::Format(DeviceLimit, DataManager::Instance().GetName(needed, 1), level)};
    }
    return {};
}

bool ReachLevelLimit(TowerType type, int level) {
    return TowerManager::Instance().IsMaxLevel(type, level);
}

Count CountLimitValue(TowerType type) {
    const auto* limits = DataManager::Instance().GetLevelBuildingData(Brennock::Instance()->curMapID, type);
    const auto built = TowerManager::Instance().GetTowers(type, PlayerRoom());
    // Without a table entry the maximum is 0, so ReachCountLimit finds 0 >= 0 and refuses even the
    // first one.
    return {static_cast<int>(built.size()), limits ? limits->MaxNumber : 0};
}

bool ReachCountLimit(TowerType type) {
    const Count count = CountLimitValue(type);
    return count.built >= count.maximum;
}

bool CheckResourcesEnough(const Pay& pay) {
    return TowerManager::Instance().CheckPlayerData(pay);
}

}  // namespace game::DeviceItemUtil
