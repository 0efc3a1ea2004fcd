/*
 * Passes rewarded video calls to the plug-in's handler object by method name, through Handler,
 * which first makes this client the receiver of reports.
 */
#include "sdk/ads/reward/RewardVideoAd.h"

#include "sdk/ads/android/QuvMobSDKYornPlugin.h"

namespace game::Android {

std::shared_ptr<RewardVideoAd> RewardVideoAd::GetRewardVideo() {
    // Must be owned by a shared_ptr, because Handler calls shared_from_this, which throws for an
    // object without one.
    auto client = std::make_shared<RewardVideoAd>();
    client->mRewardAd = QuvMobSDKYornPlugin::GetInstance().GetRewardVideoInstance();
    return client;
}

const engine::BridgeRef& RewardVideoAd::Handler() {
    if (mRewardAd) QuvMobSDKYornPlugin::GetInstance().SetRewardVideoContext(shared_from_this());
    return mRewardAd;
}

void RewardVideoAd::LoadRewardVideo(const std::string& id) {
    CallIfPresent(Handler(), "loadRewardVideo", id);
}

bool RewardVideoAd::IsRewardVideoAvailable(const std::string& id) {
    return engine::CallIfPresent<bool>(Handler(), "isRewardVideoAvailable", id);
}

void RewardVideoAd::ShowRewardVideo(const std::string& id) {
    CallIfPresent(Handler(), "showRewardVideo", id);
}

}  // namespace game::Android
