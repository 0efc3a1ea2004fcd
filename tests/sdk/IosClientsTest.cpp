/*
 * Calls the static callbacks of the iOS ad clients directly, as native code would, and checks
 * which client object hears them. Banner callbacks find their client by a handle, while
 * full-screen ones go to the client registered last. Revenue arrives as JSON text, which is either
 * turned into a record for the callback or refused with one error line.
 */
#include "sdk/AdSdkTest.h"
#include "sdk/ads/ios/BannerView.h"
#include "sdk/ads/ios/InterstitialAd.h"
#include "sdk/ads/ios/QuvMobSDKYornPlugin.h"
#include "sdk/ads/ios/RewardVideoAd.h"

namespace game {
namespace {

using IosClientsTest = AdSdkTest;

TEST_F(IosClientsTest, ABannerCallbackNeedsALiveHandleToABanner) {
    iOS::BannerView banner("p", AdSize::BANNER, 0, 0);
    Listen(banner.OnAdError, "error");
    iOS::InterstitialAd::GetInterstitial();
    // Zero, a handle that belongs to an interstitial, and the banner's own: only the last may
    // raise the error, so "bad" is heard once.
    for (const intptr_t handle : {intptr_t{0}, iOS::InterstitialAd::interstitialAdPtr(), banner.client}) {
        iOS::BannerView::OnBannerAdErrorCallBack(handle, 1, "bad");
    }
    banner.Dispose();
    iOS::BannerView::OnBannerAdErrorCallBack(banner.client, 2, "late");
    EXPECT_THAT(heard, ElementsAre("error 1 bad"));
}

TEST_F(IosClientsTest, FullScreenCallbacksReachOnlyTheClientRegisteredLast) {
    // No client is registered yet, and the callback must simply do nothing.
    iOS::RewardVideoAd::OnRewardedVideoCloseCallBack();
    // A weak pointer, so that the test does not keep the first client alive itself. The class
    // still holds it, which is why lock works on the next line; registering the second lets it go.
    const std::weak_ptr first = iOS::RewardVideoAd::GetRewardVideo();
    Listen(first.lock()->OnRewardedVideoRewarded, "first");
    const auto second = iOS::RewardVideoAd::GetRewardVideo();
    EXPECT_TRUE(first.expired());
    Listen(second->OnRewardedVideoRewarded, "second");
    // Reward events are raised on the calling thread, hence "@plugin" in the expected line. The
    // join makes sure that this is over before Dispose.
    std::thread(iOS::RewardVideoAd::OnRewardedVideoRewardedCallBack, "3").join();
    second->Dispose();
    iOS::RewardVideoAd::OnRewardedVideoRewardedCallBack(nullptr);

    // The returned pointer is dropped at once, yet the client stays registered and hears the
    // callback below.
    Listen(iOS::InterstitialAd::GetInterstitial()->OnInterstitialLoadSuccess, "loaded");
    iOS::InterstitialAd::OnInterstitialLoadSuccessCallBack("id");
    iOS::InterstitialAd::OnInterstitialCloseCallBack();
    EXPECT_THAT(heard, ElementsAre("second 3 @plugin", "loaded id"));
    // Nobody listens for the close here: the second log line is written and the third is not.
    EXPECT_TRUE(Logged("InterstitialAdclose 2------"));
    EXPECT_FALSE(Logged("InterstitialAdclose 3------"));
}

TEST_F(IosClientsTest, RevenueIsReadByFieldNameAndARecordOfAnotherShapeIsNamedInOneLine) {
    iOS::QuvMobSDKYornPlugin::GetInstance().adRevenueCallback = [this](const auto& paid) {
        heard.push_back(fmt::format("{} {}", paid->currency, paid->revenue));
    };
    // A missing field and a null one read alike, as an empty text and 0, which gives " 0".
    for (const char* json : {R"({"currency":"EUR","revenue":1.5})", "{}", R"({"currency":null,"revenue":null})"})
        iOS::QuvMobSDKYornPlugin::OnAdRevenueListener(json);
    EXPECT_THAT(heard, ElementsAre("EUR 1.5", " 0", " 0"));

    // Text and reason. The long row of brackets must end at the depth limit instead of being
    // followed all the way down, and a number written as a text is not converted.
    const std::pair<std::string, std::string> refused[] = {
        {"[oops", "not valid JSON at line 1, column 2"},
        {"[1]", "the document is a list, not an object"},
        {std::string(100'000, '['),
         "[0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0] is nested "
         "deeper than 32 levels"},
        {R"({"currency":"EUR","revenue":"1.5"})", "revenue is a text, not a number"},
        {R"({"adId":["x"]})", "adId is a list, not a text"},
    };
    for (const auto& [json, why] : refused) {
        iOS::QuvMobSDKYornPlugin::OnAdRevenueListener(json.c_str());
        EXPECT_THAT(TakeErrors(), ElementsAre("The ad revenue cannot be read: " + why)) << json.substr(0, 40);
    }
    // Still the three records from above: a refused one never reaches the callback.
    EXPECT_EQ(heard.size(), 3u);
}

}  // namespace

}  // namespace game
