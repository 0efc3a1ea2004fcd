/*
 * Fills a tab's scroll list with tower rows and shows or hides it with the tab's selection. The
 * kinds come from towerTypes, which InitFirst replaces with what the purse can pay for before it
 * hands over to Init. Init leaves the list visible, so ChangeStyle has to follow it to hide the
 * lists of tabs that are not selected.
 */
#include "screens/devices/CreateTab.h"

#include "core/utils/Tools.h"
#include "data/DataManager.h"
#include "data/PlayerDataManager.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/ScrollView.h"
#include "screens/devices/DeviceItemUtil.h"
#include "screens/devices/QuvScrollView.h"
#include "screens/devices/rows/UpgradeDevicesItem.h"

namespace game {

void CreateTab::OnCreate() {
    _uiScrollRect = uiScrollView->Get<ScrollView>();
    _quvScrollView = uiScrollView->Get<QuvScrollView>();
}

std::vector<TowerType> CreateTab::AffordableTypes() {
    const auto& purse = PlayerDataManager::Instance();
    return DataManager::Instance().GetCanPayTowerTypes(purse.Coins(), purse.Electric());
}

void CreateTab::InitFirst(const BuildFunction& rowTemplate, OnBuild onBuild) {
    towerTypes = AffordableTypes();
    for (const TowerType type : towerTypes) Log::Info(fmt::format("{}-----", Code(type)));
    Init(rowTemplate, std::move(onBuild), true);
}

void CreateTab::Init(const BuildFunction& rowTemplate, OnBuild onBuild, bool isFirst) {
    SceneObject& list = _uiScrollRect->content->Object();
    for (const auto& row : list.Children()) row->Destroy();
    uiScrollView->SetActive(true);

    for (const TowerType type : towerTypes) {
        const auto row = Scene::Build(std::string(ToString(type)), rowTemplate, list).Get<UpgradeDevicesItem>();
        row->RenderDeviceUI(type, 1, false);
        // The callback and the kind are copied into the row, which outlives this call.
        row->OnCheckPass = {this, [onBuild, type] { onBuild(type); }};
        // Rows of the affordable tab are kept out of the map, as they can be destroyed and rebuilt
        // while the panel is open.
        if (!isFirst && (type == TowerType::GunTower || type == TowerType::GeneratorTower)) {
            DeviceItemUtil::PointerItemDic()[type] = row;
        }
    }
}

void CreateTab::ChangeStyle(bool selected) {
    Tools::SetCanvasGroup(selectStyle, selected);
    uiScrollView->SetActive(selected);
    // Put off rather than called at once, because InitHeight reads the heights of rows that Init
    // may just have built.
    if (selected) CallAfter(0, {this, &CreateTab::FitList});
}

void CreateTab::FitList() {
    _quvScrollView->InitHeight();
    for (const auto& [type, row] : DeviceItemUtil::PointerItemDic()) {
        const Vec2 button = row->GetLocation();
        Log::Info(fmt::format("({:.2f}, {:.2f})======", button.x, button.y));
    }
}

}  // namespace game
