/*
 * Stands between the promo view and the platform's client, logging requests as they pass down.
 * Results come back as events: Load's outcome through queued relays, and a cached ad through
 * OnAdLoaded, which moves to the main thread before raising OnAdCached. The front keeps no ad
 * itself; the texts come from the client at each call.
 */
#include "sdk/ads/promo/QuvPromoAd.h"

#include <fmt/format.h>

#include "sdk/ads/common/QuvUtil.h"
#include "sdk/ads/common/ThreadUtil.h"
#include "sdk/ads/promo/PromoAds.h"

namespace game {

std::unique_ptr<QuvPromoAd> QuvPromoAd::GetAd() {
    return std::make_unique<QuvPromoAd>(std::make_unique<Android::PromoAds>());
}

QuvPromoAd::QuvPromoAd(std::unique_ptr<IPromoAds> newClient) : client(std::move(newClient)) {
    // Subscribed at construction, so the first CacheCurAd is already heard. The handler holds a
    // bare this, so the front must stay at one address while the client can raise the event.
    client->OnAdFetcedEvent.Subscribe([this](const std::string&, const std::string& id) { OnAdLoaded(id); });
}

void QuvPromoAd::Load(const std::string& placementId) {
    QuvUtil::Log("Start Load Promo " + placementId);
    const auto success =
        OnLoadSuccess.Relay([placementId] { QuvUtil::Log("Promo load successfully. " + placementId); });
    const auto failure = OnLoadFailed.Relay([placementId](int code, const std::string& message) {
        QuvUtil::Log(fmt::format("Promo load failed. {}, code: {}, msg: {}", placementId, code, message));
    });
    // The Android listener hears the outcome on the plug-in's thread, so both handlers are queued
    // instead of running there.
    client->Load(placementId, QuvSDK::ThreadUtil::Queued(success), QuvSDK::ThreadUtil::Queued(failure));
}

// Returns no result: success shows only as OnAdCached, which arrives later.
void QuvPromoAd::CacheCurAd(const std::string& placementId) {
    QuvUtil::Log("Start Cache Promo " + placementId);
    client->CacheCurAd(placementId);
}

bool QuvPromoAd::IsAvailable(const std::string& placementId) {
    const bool available = client->IsAvailable(placementId);
    QuvUtil::Log(placementId + " Is Available: " + QuvUtil::FlagText(available));
    return available;
}

void QuvPromoAd::TrackImpression(const std::string& placementId) {
    QuvUtil::Log(placementId + " Promo TrackImpression");
    client->TrackImpression(placementId);
}

void QuvPromoAd::Click(const std::string& placementId) {
    QuvUtil::Log(placementId + " Promo clicked");
    client->ClickAd(placementId);
}

// Empty if the Android client has no cached ad. That client ignores the placement and answers for
// the ad cached last, and the same holds for VideoUrl and Info.
std::string QuvPromoAd::Title(const std::string& placementId) {
    const std::string title = client->Title(placementId);
    QuvUtil::Log("Title: " + title);
    return title;
}

std::string QuvPromoAd::VideoUrl(const std::string& placementId) {
    const std::string url = client->VideoUrl(placementId);
    QuvUtil::Log("Url: " + url);
    return url;
}

std::string QuvPromoAd::Info(const std::string& placementId) {
    const std::string info = client->GetCurAdInfo(placementId);
    QuvUtil::Log(placementId + " info: " + info);
    return info;
}

void QuvPromoAd::WillShow(const std::string& placementId) {
    QuvUtil::Log(placementId + " will show");
    client->WillShow(placementId);
}

// Only tells the client; the view raises its own ShowFailed event for subscribers.
void QuvPromoAd::FailedShow(const std::string& placementId, const std::string& errorMsg) {
    QuvUtil::Log(placementId + " failed show. msg: " + errorMsg);
    client->FailedShow(placementId, errorMsg);
}

void QuvPromoAd::OnAdLoaded(const std::string& placementId) {
    QuvUtil::Log(placementId + " OnAdFetched. info:" + client->GetCurAdInfo(placementId));
    // bind_front stores a copy of the id, so the queued call does not depend on the caller's
    // string, which may be gone by then.
    QuvSDK::ThreadUtil::RunOnMainThread(std::bind_front(OnAdCached.Relay(), placementId));
}

}  // namespace game
