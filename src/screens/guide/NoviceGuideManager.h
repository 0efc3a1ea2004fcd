#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/singletons/Singleton.h"
#include "screens/guide/novice/BaseNoviceGuide.h"

namespace game {

// Walks the user through the first match. Two chains run over the steps: the current step follows what the user does,
// the task popup follows the rewards that the user takes. While no guide runs, its operations do nothing.
class NoviceGuideManager : public Singleton<NoviceGuideManager> {
public:
    void Start();
    void CompleteSomeoneGuide(NoviceGuideStep stepType);
    // Finishes the guide once the last step is behind.
    bool CheckAllGuideIsComplete();
    void NextView();
    void ChangeState(NoviceGuideStep stepType);
    void CloseGuideView(NoviceGuideStep stepType);
    void Destory();

    // Steps are numbered from 1. Where there is none, the step is StartDigging and the number 0.
    NoviceGuideStep GetCurrentStep() const { return GetTypeByIndex(currentStep); }
    NoviceGuideStep GetTypeByIndex(int stepNum) const;
    int GetStepNumByKey(NoviceGuideStep step) const;
    // How many steps the guide has.
    static int StepCount();

    int currentStep = -1;
    int rewardViewStep = -1;

private:
    static std::vector<std::pair<NoviceGuideStep, std::unique_ptr<BaseNoviceGuide>>> MakeSteps();
    void InitData();

    BaseNoviceGuide* StepAt(int stepNum) const;

    std::vector<std::pair<NoviceGuideStep, std::unique_ptr<BaseNoviceGuide>>> steps;
};

}  // namespace game
