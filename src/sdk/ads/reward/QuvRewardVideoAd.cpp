/*
 * Stands between game code and the platform's client for rewarded videos. GetQuvRewardVideoAd
 * creates the front and binds it to a new client; from then on calls go down to the client and its
 * events come back up through the front, with a log line in both directions.
 */
#include "sdk/ads/reward/QuvRewardVideoAd.h"

#include "sdk/ads/common/QuvUtil.h"
#include "sdk/ads/reward/RewardVideoAd.h"

namespace game {

std::unique_ptr<QuvRewardVideoAd> QuvRewardVideoAd::GetQuvRewardVideoAd() {
    auto front = std::make_unique<QuvRewardVideoAd>();
    front->Bind(Android::RewardVideoAd::GetRewardVideo());
    QuvUtil::Log("GetQuvRewardVideoAd");
    return front;
}

// Needs a client that is not null, because its events are read at once.
void QuvRewardVideoAd::Bind(std::shared_ptr<IQuvRewardAd> newClient) {
    // The move leaves newClient empty, so the lines below must go through the member.
    client = std::move(newClient);
    OnLoadFailed.Follow(client->OnLoadFailed, QuvUtil::LoggingFailure("RewardVideo OnLoadFailed,"));
    OnLoadSuccess.Follow(client->OnLoadSuccess, QuvUtil::Logging("RewardVideo OnLoadSuccess"));
    OnRewardedVideoClick.Follow(client->OnRewardedVideoClick, QuvUtil::Logging("RewardVideo OnRewardedVideoClick"));
    OnRewardedVideoClose.Follow(client->OnRewardedVideoClose, QuvUtil::Logging("RewardVideo OnRewardedVideoClose"));
    OnRewardedVideoError.Follow(client->OnRewardedVideoError,
                                QuvUtil::LoggingFailure("RewardVideo OnRewardedVideoError,"));
    OnRewardedVideoFinish.Follow(client->OnRewardedVideoFinish, QuvUtil::Logging("RewardVideo OnRewardedVideoFinish"));
    OnRewardedVideoPlaying.Follow(client->OnRewardedVideoPlaying,
                                  QuvUtil::Logging("RewardVideo OnRewardedVideoPlaying"));
    // Has its own logger because this event carries a string: an amount of "5" is logged as
    // "RewardVideo OnRewardedVideoRewarded, s:5".
    OnRewardedVideoRewarded.Follow(client->OnRewardedVideoRewarded, [](const std::string& amount) {
        QuvUtil::Log("RewardVideo OnRewardedVideoRewarded, s:" + amount);
    });
    OnRewardedVideoStart.Follow(client->OnRewardedVideoStart, QuvUtil::Logging("RewardVideo OnRewardedVideoStart"));
}

void QuvRewardVideoAd::LoadRewardVideo(const std::string& placementID) {
    QuvUtil::Log("LoadRewardVideo");
    // A front that was not bound has no client; the call then ends here.
    if (client) client->LoadRewardVideo(placementID);
}

bool QuvRewardVideoAd::IsRewardVideoAvailable(const std::string& placementID) {
    // Without a client the test stops early and the answer is false.
    const bool available = client && client->IsRewardVideoAvailable(placementID);
    QuvUtil::Log("IsRewardVideoAvailable:" + QuvUtil::FlagText(available));
    return available;
}

void QuvRewardVideoAd::ShowRewardVideo(const std::string& placementID) {
    QuvUtil::Log("ShowRewardVideo");
    if (client) client->ShowRewardVideo(placementID);
}

}  // namespace game
