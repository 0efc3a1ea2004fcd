#pragma once

#include "data/profile/MapInfo.h"
#include "screens/menu/UIMenuBase.h"

namespace engine {
class Text;
}

namespace game {

class CircularScrollRect;
class ScrollViewNevigation;
class UIMapItem;

// The map page: one card at a time, with its name and either a start button or what it takes to unlock it.
class UIMap : public UIMenuBase {
public:
    // Turns to the furthest map that is unlocked.
    void Init(Callback<> onFinished = {});

    Handle<Text> uiTownName;
    Handle<UIMapItem> uiMapItem;
    Handle<ScrollViewNevigation> viewNevigation;
    Handle<CircularScrollRect> circularScrollRect;
    Handle<Text> uiUnLockLimit;
    Handle<SceneObject> startGameBtn;
    Handle<SceneObject> rightArrow, leftArrow;

private:
    void Visible() override { Log::Info("UIMap Visible"); }
    void InVisible() override { Log::Info("UIMap InVisible"); }

    void InitMapList();
    void InitArrowClick();
    void InitScroll();
    void ScrollToUnLockLastIndex();
    void OnPageSelected(int index);
    void ChangeMap(SceneObject& cell, int index);
    void OnStartClick();

    int times = 0;
    std::vector<MapInfo> _mapList;
};

}  // namespace game
