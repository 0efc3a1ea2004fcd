#pragma once

#include <vector>

#include "core/Prelude.h"
#include "data/TowerType.h"

namespace engine {
class CanvasGroup;
class ScrollView;
}  // namespace engine

namespace game {

class QuvScrollView;

// A tab of the build panel. It sits on the tab's header, and fills the tab's list with a row for each kind it offers.
class CreateTab : public Component {
public:
    using OnBuild = Callback<TowerType>;

    static std::vector<TowerType> AffordableTypes();

    // Offers what the user can afford just now.
    void InitFirst(const BuildFunction& rowTemplate, OnBuild onBuild);
    void Init(const BuildFunction& rowTemplate, OnBuild onBuild, bool isFirst);
    void ChangeStyle(bool selected);

    Handle<CanvasGroup> selectStyle;
    std::vector<TowerType> towerTypes;
    Handle<SceneObject> uiScrollView;

private:
    void OnCreate() override;
    void FitList();

    Handle<ScrollView> _uiScrollRect;
    Handle<QuvScrollView> _quvScrollView;
};

}  // namespace game
