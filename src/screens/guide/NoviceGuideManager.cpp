/*
 * Runs the first match's guide over a list of steps that Start builds and Destory empties.
 * Completing the current step hides it and prepares the next open one, while NextView separately
 * shows the views one by one. Both chains find their step through StepAt, which gives null outside
 * the list; that is how calls without a running guide come to nothing. Passing the last step
 * finishes Guide1 in the GuideManager.
 */
#include "screens/guide/NoviceGuideManager.h"

#include "screens/guide/GuideManager.h"
#include "screens/guide/novice/NoviceGuideSteps.h"

namespace game {

// The order of the steps is the order of the tasks, which is not the order of the keys.
std::vector<std::pair<NoviceGuideStep, std::unique_ptr<BaseNoviceGuide>>> NoviceGuideManager::MakeSteps() {
    using enum NoviceGuideStep;
    // Filled by emplace_back, since an initializer list would have to copy the unique_ptrs. A
    // step's number is its place here plus one: GunLv2 is 7.
    std::vector<std::pair<NoviceGuideStep, std::unique_ptr<BaseNoviceGuide>>> steps;
    steps.emplace_back(StartDigging, std::make_unique<NoviceGuide1>(false));
    steps.emplace_back(AirDropGuide, std::make_unique<AirdropGuide>(true));
    steps.emplace_back(DigTowerLv2, std::make_unique<DiggingTowerUpgradeGuide>(true));
    steps.emplace_back(DoorLv2, std::make_unique<DoorTowerUpgradeGuide>(true));
    steps.emplace_back(BuildGun, std::make_unique<BuildTowerGuide>(true));
    steps.emplace_back(DigTowerLv3, std::make_unique<DiggingTowerUpgradeGuide>(false));
    steps.emplace_back(GunLv2, std::make_unique<GunTowerUpgradeGuide>(false));
    steps.emplace_back(DoorLv3, std::make_unique<DoorTowerUpgradeGuide>(false));
    steps.emplace_back(BuildGeneratorTower, std::make_unique<BuildTowerGuide>(false));
    return steps;
}

int NoviceGuideManager::StepCount() {
    // Counts a list made for the purpose, so the answer does not depend on a running guide.
    return static_cast<int>(MakeSteps().size());
}

void NoviceGuideManager::InitData() {
    steps = MakeSteps();
}

void NoviceGuideManager::Start() {
    InitData();
    currentStep = 1;
    rewardViewStep = 1;
    // Only the first step is prepared and shown together. Later ones are prepared by
    // CompleteSomeoneGuide and shown by NextView.
    StepAt(1)->InitView(1);
    StepAt(1)->ShowView(1);
}

void NoviceGuideManager::CompleteSomeoneGuide(NoviceGuideStep stepType) {
    const int number = GetStepNumByKey(stepType);
    BaseNoviceGuide* step = StepAt(number);
    if (!step) return;
    step->CompleteGuide();
    // A step done ahead of its turn is only marked. If step 3 is done during step 1, the loop
    // below passes over it once step 2 is done and goes on to 4.
    if (number != currentStep) return;

    step->HideView();
    do {
        ++currentStep;
        // Must come before the loop's condition: after step 9 of 9 the number is 10, for which
        // StepAt gives null.
        if (CheckAllGuideIsComplete()) return;
    } while (StepAt(currentStep)->IsCompleteGuide());
    StepAt(currentStep)->InitView(currentStep);
}

bool NoviceGuideManager::CheckAllGuideIsComplete() {
    // Without the check for an empty list, a currentStep left from an earlier run would exceed the
    // size 0 and finish the guide.
    if (steps.empty() || currentStep <= std::ssize(steps)) return false;
    GuideManager::Instance().FinishGuide(GuideDefine::Guide1);
    return true;
}

void NoviceGuideManager::NextView() {
    if (steps.empty()) return;
    if (BaseNoviceGuide* step = StepAt(++rewardViewStep)) step->ShowView(rewardViewStep);
}

void NoviceGuideManager::ChangeState(NoviceGuideStep stepType) {
    if (BaseNoviceGuide* step = StepAt(GetStepNumByKey(stepType))) step->ChangeState(stepType);
}

void NoviceGuideManager::CloseGuideView(NoviceGuideStep stepType) {
    if (BaseNoviceGuide* step = StepAt(GetStepNumByKey(stepType))) step->CloseGuideView(stepType);
}

void NoviceGuideManager::Destory() {
    // Each step cleans up while it still exists; clear() then deletes them all.
    for (const auto& [key, step] : steps) step->Destory();
    steps.clear();
}

NoviceGuideStep NoviceGuideManager::GetTypeByIndex(int stepNum) const {
    return StepAt(stepNum) ? steps[stepNum - 1].first : NoviceGuideStep::StartDigging;
}

int NoviceGuideManager::GetStepNumByKey(NoviceGuideStep step) const {
    for (int number = 1; number <= std::ssize(steps); ++number) {
        if (steps[number - 1].first == step) return number;
    }
    // No step has the number 0, so StepAt turns it into null for the callers.
    return 0;
}

BaseNoviceGuide* NoviceGuideManager::StepAt(int stepNum) const {
    return stepNum >= 1 && stepNum <= std::ssize(steps) ? steps[stepNum - 1].second.get() : nullptr;
}

}  // namespace game
