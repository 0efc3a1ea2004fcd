#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/TowerType.h"
#include "screens/devices/UIDeviceBase.h"

namespace game {

class CreateTab;
class TickData;

// The build panel. Its first tab lists what the user can afford just now, the others list fixed kinds. A row takes the
// price; the panel then puts the tower on the cell that it was opened for, and closes.
class UIDeviceCreate : public UIDeviceBase {
public:
    static constexpr const char* Path = "Assets/Asset/GameComn/Prefab/UIDeviceCreate.prefab";
    static constexpr int AffordablePage = 0;
    // The guide relies on these two.
    static constexpr int GunPage = 1;
    static constexpr int GeneratorPage = 2;

    static void Show(Vec2 position, int defaultPage, Callback<> onComplete);
    void Hide() override;

    BuildFunction devicesItemPref;
    std::vector<Handle<CreateTab>> tabList;

private:
    void SetData(Vec2 position, int defaultPage, Callback<> onComplete);
    void InitTab();
    void TabClick(int page);
    void MoneyUpdate();
    void BuildListChange();
    void DoBuild(TowerType type);

    int _selectedTab = AffordablePage;
    Vec2 _position{0, 0};
    std::shared_ptr<TickData> tickData;
    // The affordable list at the last change of money, even if that was in an earlier opening; none before the first.
    std::optional<std::vector<TowerType>> _towerTypes;
};

}  // namespace game
