#pragma once

#include "core/Prelude.h"

namespace game {

class NoviceGuidePopu;

// The steps of the first match's guide, by what completes them.
enum class NoviceGuideStep {
    StartDigging = 0,
    AirDropGuide = 1,
    DigTowerLv2 = 2,
    DoorLv2 = 3,
    DigTowerLv3 = 4,
    BuildGun = 5,
    GunLv2 = 6,
    DoorLv3 = 7,
    BuildGeneratorTower = 8,
};

// One step of the first match's guide. An index is the step's number, from 1. The guide's manager owns the steps
// and drops them all at game over, after Destory.
class BaseNoviceGuide : public Tracked {
public:
    explicit BaseNoviceGuide(bool isShowHandView) : showHandView(isShowHandView) {}

    // It has become the current step.
    virtual void InitView(int /*index*/) {}
    // It is its turn to be shown in the task popup.
    virtual void ShowView(int index);
    // It was done while it was current.
    virtual void HideView() {}
    // A cue from the match that the user has reached this step's place.
    virtual void ChangeState(NoviceGuideStep) {}
    // The screen that the step's screen hand points into is closing.
    virtual void CloseGuideView(NoviceGuideStep) {}
    virtual void CompleteGuide();
    // Game over: the popup and whatever the step shows go.
    virtual void Destory();

    bool IsCompleteGuide() const { return hasCompleteGuide; }
    // Turns the popup's button green, but only while the popup shows this step's task: one popup serves them all.
    void RefreshGuideReward();
    // A map hand pointing at that place, which nobody takes away again.
    void ShowHand(Vec2 position);

    Handle<NoviceGuidePopu> popu;
    bool hasCompleteGuide = false;
    bool showHandView;

private:
    int popupStep = 0;  // the number it was shown in the popup with
};

}  // namespace game
