/*
 * Wraps one banner client: calls are logged and then passed on, and the client's events are logged
 * and followed by the view's own. The two constructors that take a placement make an Android
 * client and delegate to the one that links the events, so the links stand before a load can
 * begin.
 */
#include "sdk/ads/banner/QuvBannerView.h"

#include <fmt/format.h>

#include "sdk/ads/banner/BannerView.h"
#include "sdk/ads/common/QuvUtil.h"

namespace game {

// The client must not be null: it is dereferenced here and in the methods below without a test.
QuvBannerView::QuvBannerView(std::shared_ptr<IQuvBannerAd> newClient) : client(std::move(newClient)) {
    OnAdClick.Follow(client->OnAdClick, QuvUtil::Logging("Banner OnAdClick"));
    OnAdError.Follow(client->OnAdError, QuvUtil::LoggingFailure("Banner OnAdError."));
    OnAdImpression.Follow(client->OnAdImpression, QuvUtil::Logging("Banner OnAdImpression"));
    OnAdLoaded.Follow(client->OnAdLoaded, QuvUtil::Logging("Banner OnAdLoaded"));
}

// The client has to be made with make_shared, because BannerView calls shared_from_this when it
// loads or shows.
QuvBannerView::QuvBannerView(const std::string& adUnitID, AdSize size, int x, int y)
    : QuvBannerView(std::make_shared<Android::BannerView>(adUnitID, size, x, y)) {
    QuvUtil::Log("QuvBannerView Constructor 1");
}

QuvBannerView::QuvBannerView(const std::string& adUnitID, AdSize size, int bannerPos, int offsetX, int offsetY)
    : QuvBannerView(std::make_shared<Android::BannerView>(adUnitID, size, bannerPos, offsetX, offsetY)) {
    QuvUtil::Log("QuvBannerView Constructor 2");
}

void QuvBannerView::LoadAd() {
    QuvUtil::Log("Banner LoadAd");
    client->LoadAd();
}

void QuvBannerView::LoadFixedBannerAd() {
    QuvUtil::Log("Banner LoadFixedBannerAd");
    // For a view made from x and y the Android client does nothing here, so no event follows.
    client->LoadFixedBannerAd();
}

void QuvBannerView::LoadCachedBannerAd() {
    QuvUtil::Log("Banner LoadCachedBannerAd");
    client->LoadCachedBannerAd();
}

bool QuvBannerView::IsBannerAdAvailable() {
    const bool available = client->IsBannerAdAvailable();
    QuvUtil::Log("Banner IsBannerAdAvailable:" + QuvUtil::FlagText(available));
    return available;
}

void QuvBannerView::ShowBannerAd() {
    QuvUtil::Log("Banner ShowBannerAd");
    client->ShowBannerAd();
}

void QuvBannerView::HideAd() {
    QuvUtil::Log("Banner HideAd");
    client->HideAd();
}

float QuvBannerView::GetBannerYPosInPixel() {
    const float y = client->GetBannerYPosInPixel();
    QuvUtil::Log(fmt::format("Banner GetBannerYPosInPixel:{}", y));
    return y;
}

void QuvBannerView::AddTestAreaAtBottom() {
    QuvUtil::Log("Banner AddTestAreaAtBottom");
    client->AddTestAreaAtBottom();
}

}  // namespace game
