#pragma once

#include "core/Prelude.h"

namespace game {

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

// One step of the first match's guide. An index is the step's number, from 1.
class BaseNoviceGuide : public Tracked {
public:
    explicit BaseNoviceGuide(bool isShowHandView) : showHandView(isShowHandView) {}

    // It has become the current step.
    virtual void InitView(int /*index*/) {}
    // It is its turn to be shown in the task popup.
    virtual void ShowView(int /*index*/) {}
    // It was done while it was current.
    virtual void HideView() {}
    virtual void ChangeState(NoviceGuideStep) {}
    virtual void CloseGuideView(NoviceGuideStep) {}
    virtual void CompleteGuide() { hasCompleteGuide = true; }
    virtual void Destory() {}

    bool IsCompleteGuide() const { return hasCompleteGuide; }

    bool hasCompleteGuide = false;
    bool showHandView;
};

}  // namespace game
