#pragma once

#include "data/TowerType.h"
#include "engine/animation/RigAsks.h"
#include "screens/guide/novice/BaseNoviceGuide.h"
#include "screens/guide/novice/GuidePointer.h"

namespace game {

// The hands' templates: one stands on the map, the other lies over the screens.
inline constexpr const char* MapHandPath = "Assets/Asset/Level1/NoviceGuide/NoviceGuideHandSpine.prefab";
inline constexpr const char* ScreenHandPath = "Assets/Asset/Level1/NoviceGuide/NoviceGuideDialogHandSpine.prefab";
// What the hand on the map plays, over and over.
extern const AnimationAsk MapHandTeach;

// Take a room: the trail on the map leads the way until the door has shut.
class NoviceGuide1 : public BaseNoviceGuide {
public:
    using BaseNoviceGuide::BaseNoviceGuide;
    void InitView(int index) override;
    void ChangeState(NoviceGuideStep stepType) override;
};

// Tap the balloon: a while after the first one sets off, the match stops and a hand points at it until it is tapped.
// Whatever completes the step ends the pause, current or not, and a step that is done already stops nothing.
class AirdropGuide : public BaseNoviceGuide {
public:
    using BaseNoviceGuide::BaseNoviceGuide;
    void ChangeState(NoviceGuideStep stepType) override;
    void CompleteGuide() override;
    void HideView() override;
    void Destory() override;

    GuidePointer hand;

private:
    void Resume();

    bool paused = false;
};

// Raise one of the user's own towers: the hand points at it while the step is current.
class TowerUpgradeGuide : public BaseNoviceGuide {
public:
    TowerUpgradeGuide(bool isShowHandView, TowerType towerType, Vec2 handOffset)
        : BaseNoviceGuide(isShowHandView), type(towerType), offset(handOffset) {}
    void InitView(int index) override;
    void HideView() override { hand.Remove(); }
    void Destory() override;

    GuidePointer hand;

private:
    TowerType type;
    Vec2 offset;
};

class DiggingTowerUpgradeGuide : public TowerUpgradeGuide {
public:
    explicit DiggingTowerUpgradeGuide(bool isShowHandView)
        : TowerUpgradeGuide(isShowHandView, TowerType::DigTower, {0.5f, -1.0f}) {}
};

class DoorTowerUpgradeGuide : public TowerUpgradeGuide {
public:
    explicit DoorTowerUpgradeGuide(bool isShowHandView)
        : TowerUpgradeGuide(isShowHandView, TowerType::DoorTower, {0.5f, -0.8f}) {}
};

class GunTowerUpgradeGuide : public TowerUpgradeGuide {
public:
    explicit GunTowerUpgradeGuide(bool isShowHandView)
        : TowerUpgradeGuide(isShowHandView, TowerType::GunTower, {0.5f, -0.8f}) {}
};

// Build a tower: a hand and a marker on the free cell nearest the door, then, once the build panel is open, a hand
// on the row to press.
class BuildTowerGuide : public BaseNoviceGuide {
public:
    using BaseNoviceGuide::BaseNoviceGuide;
    void InitView(int index) override;
    void ChangeState(NoviceGuideStep stepType) override;
    void CloseGuideView(NoviceGuideStep) override { hand.Remove(); }
    void HideView() override;
    void Destory() override;

    GuidePointer hand, marker;
};

}  // namespace game
