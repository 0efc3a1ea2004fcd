/*
 * Takes a rewarded video from the button to the screen's completion. LoadAd creates the front,
 * subscribes to its events and asks for the first video; ShowAd then makes a fresh Show for each
 * viewing. The events find that Show through CurrentShow, and a close completes it and loads the
 * next video. The pointer to the Show is shared between threads, so it is read and replaced under
 * showMutex.
 */
#include "sdk/ads/AdRewardVideo.h"

#include "engine/assets/Localization.h"
#include "engine/ui/widgets/Button.h"
#include "screens/common/UIToast.h"
#include "sdk/ads/reward/QuvRewardVideoAd.h"
#include "sdk/analytics/QuvAnalyticsManager.h"

namespace game {
namespace {

// Accepts any arguments, so one helper fits events of different signatures. It keeps only the
// pointer, so the line must outlive the subscription, as a literal does.
auto Logging(const char* line) {
    return [line](const auto&...) { Log::Info(line); };
}

const TermAsk StillLoading{
    "AD_Loading", 0, "the game shows when a video is asked for before it has loaded", {}, "text/ads.csv"};

}  // namespace

AdRewardVideo::AdRewardVideo() : _placementId(AdConstant::PlatformInfo::Android().PlacementId.RewardVideo) {}

// Defined here, where QuvRewardVideoAd is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
AdRewardVideo::~AdRewardVideo() = default;

void AdRewardVideo::LoadAd() {
    _rewardVideoAd = QuvRewardVideoAd::GetQuvRewardVideoAd();
    QuvRewardVideoAd& front = *_rewardVideoAd;
    front.OnLoadFailed.Subscribe(Logging("load reward video failed! "));
    front.OnLoadSuccess.Subscribe(Logging("load reward video success!"));
    front.OnRewardedVideoPlaying.Subscribe(Logging("reward video playing!"));
    front.OnRewardedVideoFinish.Subscribe(Logging("reward video finish!"));
    front.OnRewardedVideoClick.Subscribe(Logging("reward video click"));
    front.OnRewardedVideoStart.Subscribe(Callback<>(this, &AdRewardVideo::OnStart));
    front.OnRewardedVideoClose.Subscribe(Callback<>(this, &AdRewardVideo::OnClose));
    front.OnRewardedVideoRewarded.Subscribe(Callback<const std::string&>(this, &AdRewardVideo::OnRewarded));
    front.OnRewardedVideoError.Subscribe([](int code, const std::string& message) {
        Log::Info(fmt::format("reward video error, code:{}, msg:{}", code, message));
    });
    // Comes after the subscriptions, so that no event of the first load is missed.
    front.LoadRewardVideo(_placementId);
}

bool AdRewardVideo::IsAdAvailable() {
    // Before LoadAd there is no front, and the answer is false.
    return _rewardVideoAd && _rewardVideoAd->IsRewardVideoAvailable(_placementId);
}

void AdRewardVideo::ClickAdBtn(const std::string& scene, Callback<> onShowAd, Callback<bool> onAdCompleted) {
    // Logged before the check, so that a click without a ready video is counted too, with
    // readiness 0.
    LogRewardBtnClick(scene);
    if (!IsAdAvailable()) return UIToast::Show(Localization::Get(StillLoading));
    // The screen may pause here, so this must run before ShowAd can complete. ShowAd checks again:
    // if the video has gone in the meantime, it completes with false and the screen can still
    // resume.
    onShowAd();
    ShowAd(scene, std::move(onAdCompleted));
}

void AdRewardVideo::ClickAdBtn(Handle<Button> adBtn, const std::string& scene, Callback<> onShowAd,
                               Callback<bool> onAdCompleted) {
    adBtn->SetEnabled(false);
    ClickAdBtn(scene, std::move(onShowAd), std::move(onAdCompleted));
    // The handle is tested again because the callbacks run during the call and may have destroyed
    // the button.
    if (adBtn) adBtn->SetEnabled(true);
}

void AdRewardVideo::ShowAd(const std::string& scene, Callback<bool> onAdCompleted) {
    if (!IsAdAvailable()) {
        onAdCompleted(false);
        return Log::Info(_rewardVideoAd ? "RewardVideo is not available" : "not call LoadAd() method");
    }
    {
        // The Show is filled completely before another thread can see it. The lock ends before the
        // front is called, so an event raised within that call can take the mutex in CurrentShow
        // without a deadlock.
        std::lock_guard lock(showMutex);
        show = std::make_shared<Show>(*this);
        show->scene = scene;
        show->onAdCompleted = std::move(onAdCompleted);
    }
    _rewardVideoAd->ShowRewardVideo(_placementId);
}

// Returns a shared copy, so a handler's Show stays alive even if another ShowAd replaces it
// meanwhile.
std::shared_ptr<AdRewardVideo::Show> AdRewardVideo::CurrentShow() {
    std::lock_guard lock(showMutex);
    return show;
}

void AdRewardVideo::OnStart() {
    if (const auto current = CurrentShow()) current->_onStart();
    Log::Info("reward video start!");
}

void AdRewardVideo::OnRewarded(const std::string& reward) {
    if (const auto current = CurrentShow()) current->_onRewarded();
    Log::Info("congratulations! reward video got! " + reward);
}

void AdRewardVideo::OnClose() {
    if (const auto current = CurrentShow()) current->_onClose();
    Log::Info("reward video close!");
    _rewardVideoAd->LoadRewardVideo(_placementId);
}

void AdRewardVideo::Show::_onStart() {
    isRewarded = false;
    manager.LogRewardAdShow(scene);
}

void AdRewardVideo::Show::_onRewarded() {
    // Only notes the reward; the screen hears of it at the close. The flag is atomic because the
    // start event resets it on the plug-in's thread.
    isRewarded = true;
}

void AdRewardVideo::Show::_onClose() {
    // A close that is reported twice must not pay twice.
    if (std::exchange(closed, true)) return;
    // A video closed without a reward logs no completion event, yet the screen still gets its
    // callback, with false.
    if (isRewarded) manager.LogRewardAdComplete(scene);
    // Whatever becomes of the screen's completion, the next video has to load.
    Guarded("the completion of a video", [&] { onAdCompleted(isRewarded); });
}

void AdRewardVideo::LogRewardBtnShow(const std::string& scene) {
    LogEvent(AdConstant::EventName::RewardBtnShow, scene, true);
}

void AdRewardVideo::LogRewardBtnClick(const std::string& scene) {
    LogEvent(AdConstant::EventName::RewardBtnClick, scene, true);
}

void AdRewardVideo::LogRewardAdShow(const std::string& scene) {
    LogEvent(AdConstant::EventName::RewardAdShow, scene, false);
}

void AdRewardVideo::LogRewardAdComplete(const std::string& scene) {
    LogEvent(AdConstant::EventName::RewardAdComplete, scene, false);
}

// Button events also carry whether a video was ready, as 1 or 0; events of a running video leave
// it out.
void AdRewardVideo::LogEvent(const char* name, const std::string& scene, bool withReadiness) {
    QuvAnalyticsManager::Parameters parameters;
    if (withReadiness) parameters.emplace_back(AdConstant::ParamKey::AdReady, IsAdAvailable() ? 1 : 0);
    parameters.emplace_back(AdConstant::ParamKey::Scene, scene);
    parameters.emplace_back(AdConstant::ParamKey::PlId, _placementId);
    parameters.emplace_back(AdConstant::ParamKey::Format, AdConstant::RewardVideoFormat);
    QuvAnalyticsManager::Instance().LogEvent(name, parameters);
}

}  // namespace game
