/*
 * Plays a short loading show once start-up reports that it is done. OnStart subscribes to the
 * progress event, and the first report of completion leads, after a pause, to SetData. That starts
 * the street, the runners and the bar, whose tween ends in Hide.
 */
#include "screens/splash/UISplash.h"

#include "core/events/EventManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "screens/widgets/BackGroundMove.h"
#include "screens/widgets/UISpineController.h"

namespace game {
namespace {

constexpr float PauseSeconds = 1;
constexpr float FillSeconds = 2;

const AnimationAsk RunnerWalk{"walk",
                              "rigs/cast/{0}.json",
                              "a figure of the splash plays as it runs",
                              {"the splash's runners", [] { return FillsOf(UISplash::Runners); }}};

}  // namespace

void UISplash::OnStart() {
    _backGroundMove = uiBg->Get<BackGroundMove>();
    EventManager::Instance().RegisterEvent(GameEventType::LoadingProgress, {this, &UISplash::OnProgressChange});
}

void UISplash::OnProgressChange(const EventArgs& args) {
    // Takes two ints and waits until they are equal: 3 and 10 are ignored, 10 and 10 start the
    // show. The exchange comes last so that only a completed report sets loaded, and a repeated
    // one does not start a second show.
    if (!args.Holds<int, int>() || args.Int(0) != args.Int(1) || std::exchange(loaded, true)) return;
    Log::Info("ToMain-----");
    CallAfter(PauseSeconds, {this, &UISplash::SetData});
}

void UISplash::SetData() {
    _backGroundMove->StartLoop = true;
    uiProgress->fillAmount = 0;
    // Must keep the order of Runners, as the index picks both the figure and its walk.
    const std::array figures{bossController, playerController1, playerController2, playerController3};
    for (std::size_t i = 0; i < figures.size(); ++i) figures[i]->PlayAnim(RunnerWalk(Runners[i]), true);
    DOProgress();
}

void UISplash::DOProgress() {
    Tweens::To(*uiProgress, &Image::fillAmount, 1, FillSeconds)
        .OnUpdate({this, &UISplash::ShowPercent})
        .OnComplete({this, &UISplash::Hide});
}

void UISplash::ShowPercent() {
    // The cast cuts off the fraction, so 0.999 reads 99% and 100% appears only on a full bar.
    uiPercent->SetText(fmt::format("{}%", int(uiProgress->fillAmount * 100)));
}

void UISplash::Hide() {
    Object().SetActive(false);
    EventManager::Instance().UnRegisterEvent(GameEventType::LoadingProgress, {this, &UISplash::OnProgressChange});
    // Hide is public and may come before OnStart has fetched the component.
    if (_backGroundMove) _backGroundMove->StartLoop = false;
}

}  // namespace game
