/*
 * Drives the promo view against a recording plug-in: the tests set the answers it gives, raise its
 * callbacks by name, and compare the calls it received and the events heard, both in order.
 * InitView starts the SDK and finds the view, so it must run before any callback or look at the
 * screen. Events and shows are carried out in a later frame, so a test steps before it reads
 * heard.
 */
#include "sdk/ads/promo/PromoAd.h"

#include "engine/ui/pointer/HitTest.h"
#include "engine/ui/widgets/RawImage.h"
#include "engine/ui/widgets/Text.h"
#include "engine/video/VideoPlayer.h"
#include "playtest/Driver.h"
#include "sdk/AdSdkTest.h"

namespace game {
namespace {

class PromoAdTest : public AdSdkTest {
protected:
    void InitView() {
        StartSdk();
        plugin.RegisterSingleton("com.rovidud.quvmobiyornplugin.QuvPromoAds");
        plugin.answers.insert({{"isAvailable", true}, {"getPromoAd", plugin.Object("Ad")}, {"getAdName", "A title"}});
        Listen(PromoAd::Events().OnShow, "show");
        Listen(PromoAd::Events().ShowFailed, "refused");
        PromoAd::Init("p");
        view = Scene::Find("PromoAd")->Get<PromoAd>();
    }

    // Looks for a point to tap rather than for the object, because Visit can still be found in the
    // scene after the view is hidden.
    bool OnScreen() const { return HitTest::TapPoint(*Scene::Find("Visit")).has_value(); }

    Handle<PromoAd> view;
};

TEST_F(PromoAdTest, ComesOnScreenOnceItsVideoIsPreparedReportsClicksAndHides) {
    InitView();
    // A second Init changes nothing: the call list holds a single load, for 'p'.
    PromoAd::Init("another");
    EXPECT_THAT(plugin.TakeCalls(), ElementsAre("getInstance()", "loadPromoAds('p', PromoAdsLoadListener)"));
    Listen(PromoAd::Events().OnLoadSuccess, "loaded");
    Listen(PromoAd::Events().OnLoadFailed, "failed");
    plugin.CallBack("failed", {9, "e"});
    plugin.CallBack("adsCached");
    plugin.CallBack("loadSuccess");

    PromoAd::Show("p");
    EXPECT_THAT(heard, IsEmpty());
    Step();
    EXPECT_THAT(TakeHeard(), ElementsAre("failed p 9 e", "loaded p", "show p"));
    EXPECT_THAT(plugin.TakeCalls(), ElementsAre("getPromoAd('p')", "adInfo(Ad)", "adInfo(Ad)", "adInfo(Ad)",
                                                "isAvailable('p')", "getUrl(Ad)", "getAdName(Ad)", "adImpression(Ad)"));
    // The show event has been heard, but the view appears only during the frames that follow, once
    // its video is prepared.
    EXPECT_FALSE(OnScreen());
    Wait(3);
    EXPECT_TRUE(OnScreen() && view->m_videoPlayer->IsPlaying());
    EXPECT_EQ(view->lbl_title->GetText(), "A title");

    playtest::Driver driver(*engine);
    driver.Shot(Assets::Path("x").parent_path().parent_path() / "shots" / "promo-ad.png");
    driver.Tap("PromoAd/Visit");
    driver.Tap("PromoAd/Video");
    EXPECT_THAT(plugin.TakeCalls(), ElementsAre("adClick(Ad)", "adClick(Ad)"));
    EXPECT_TRUE(OnScreen()) << "a click does not hide the view";

    // A weak pointer, so that the test does not keep the texture alive itself and can see Hide
    // release it.
    const std::weak_ptr used = view->m_rawImage->liveTexture;
    EXPECT_TRUE(used.lock()->picture);
    PromoAd::Hide();
    EXPECT_FALSE(OnScreen());
    EXPECT_TRUE(used.expired());
}

TEST_F(PromoAdTest, RefusesWhatItCannotShowAndAHideCancelsThePreparation) {
    PromoAd::Show("p");
    PromoAd::Hide();
    EXPECT_FALSE(PromoAd::IsAvailable("p"));

    InitView();
    // The placement that was not given to Init raises no event, the first 'p' shows, and the
    // second is refused because the first is under way.
    for (const char* placement : {"another", "p", "p"}) PromoAd::Show(placement);
    Step();
    plugin.answers["isAvailable"] = false;
    plugin.answers["getPromoAd"] = {};
    PromoAd::Show("p");
    Step();
    EXPECT_THAT(heard, ElementsAre("show p", "refused p Is showing.", "refused p Not Available."));

    PromoAd::Hide();
    Wait(1);
    EXPECT_FALSE(OnScreen());
}

}  // namespace

}  // namespace game
