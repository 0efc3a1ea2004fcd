/*
 * Puts logging and an event relay between the game and an interstitial client. Calls are logged
 * and go down to the client; events come back up through the relays that Bind sets, each of which
 * logs first and then raises the front's own event. The relays do not switch threads, so
 * subscribers run on the thread on which the client raised.
 */
#include "sdk/ads/interstitial/QuvInterstitialAd.h"

#include "sdk/ads/common/QuvUtil.h"
#include "sdk/ads/interstitial/InterstitialAd.h"

namespace game {

std::unique_ptr<QuvInterstitialAd> QuvInterstitialAd::GetQuvInterstitialAd() {
    auto front = std::make_unique<QuvInterstitialAd>();
    front->Bind(Android::InterstitialAd::GetInterstitial());
    QuvUtil::Log("GetQuvInterstitialAd");
    return front;
}

// Needs a non-null client and a new front, as it does not undo subscriptions to an earlier client.
void QuvInterstitialAd::Bind(std::shared_ptr<IQuvInterstitialAd> newClient) {
    client = std::move(newClient);
    // Code 3 with the message "no fill" is logged as "OnInterstitialLoadFailed. code:3, msg:no
    // fill", after the tag.
    OnInterstitialLoadFailed.Follow(client->OnInterstitialLoadFailed,
                                    QuvUtil::LoggingFailure("OnInterstitialLoadFailed."));
    OnInterstitialLoadSuccess.Follow(client->OnInterstitialLoadSuccess, QuvUtil::Logging("OnInterstitialLoadSuccess"));
    OnInterstitialClick.Follow(client->OnInterstitialClick, QuvUtil::Logging("OnInterstitialClick"));
    OnInterstitialImpression.Follow(client->OnInterstitialImpression, QuvUtil::Logging("OnInterstitialImpression"));
    OnInterstitialError.Follow(client->OnInterstitialError, QuvUtil::LoggingFailure("OnInterstitialError."));
    OnInterstitialClose.Follow(client->OnInterstitialClose, QuvUtil::Logging("OnInterstitialClose"));
}

void QuvInterstitialAd::LoadInterstitial(const std::string& placementID) {
    QuvUtil::Log("LoadInterstitial");
    if (client) client->LoadInterstitial(placementID);
}

bool QuvInterstitialAd::IsInterstitialAvailable(const std::string& placementID) {
    // Without a client this is false, and the log says "False".
    const bool available = client && client->IsInterstitialAvailable(placementID);
    QuvUtil::Log("IsInterstitialAvailable:" + QuvUtil::FlagText(available));
    return available;
}

void QuvInterstitialAd::ShowInterstitial(const std::string& placementID) {
    QuvUtil::Log("ShowInterstitial");
    if (client) client->ShowInterstitial(placementID);
}

void QuvInterstitialAd::DestroyInterstitial(const std::string& placementID) {
    QuvUtil::Log("DestroyInterstitial");
    if (client) client->DestroyInterstitial(placementID);
}

}  // namespace game
