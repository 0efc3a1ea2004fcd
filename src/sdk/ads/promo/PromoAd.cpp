/*
 * Runs the promo card from load to click. Init makes the front, subscribes to it, starts the load
 * and builds the view off screen. Show only asks for the ad to be cached; the cached event then
 * leads to ShowInternal, which fills the card and prepares the video, and OnPrepared brings the
 * card into view. The Shared service holds the state between these steps, and its isShow admits
 * one show at a time until Hide clears it.
 */
#include "sdk/ads/promo/PromoAd.h"

#include "engine/assets/Template.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/RawImage.h"
#include "engine/ui/widgets/Text.h"
#include "engine/video/VideoPlayer.h"
#include "sdk/ads/common/QuvUtil.h"
#include "sdk/ads/promo/QuvPromoAd.h"

namespace game {
namespace {

constexpr Vec2 OffScreen{-5000, -5000};
constexpr int TextureSide = 300;
constexpr int TextureDepthBits = 16;

struct Shared {
    PromoAd::EventSet events;
    std::unique_ptr<QuvPromoAd> quvPromoAd;
    bool inited = false;
    // Empty until CreateUIObj has run, so ShowInternal and Hide test it first.
    Handle<PromoAd> cur_com;
    bool isShow = false;
};

}  // namespace

PromoAd::EventSet& PromoAd::Events() {
    return Service<Shared>().events;
}

void PromoAd::Init(const std::string& placementId) {
    Shared& shared = Service<Shared>();
    if (shared.inited) return;
    shared.quvPromoAd = QuvPromoAd::GetAd();
    QuvPromoAd& front = *shared.quvPromoAd;
    // The handlers are in place before Load is called, so no outcome can be missed. They copy
    // placementId because they run after Init has returned.
    front.OnLoadFailed.Subscribe([placementId](int code, const std::string& message) {
        QuvUtil::LoggingFailure("PromoAd Load Failed.")(code, message);
        Events().OnLoadFailed.Raise(placementId, code, message);
    });
    front.OnLoadSuccess.Subscribe([placementId] {
        QuvUtil::Log("PromoAd Load Success");
        Events().OnLoadSuccess.Raise(placementId);
    });
    front.OnAdCached.Subscribe([placementId](const std::string& id) {
        QuvUtil::Log("PromoAd OnAdCached");
        Events().OnAdFetched.Raise(id);
        // After Init("a"), Show("b") caches b and raises OnAdFetched for it, but no card appears.
        if (id == placementId) ShowInternal(placementId);
    });
    front.Load(placementId);
    CreateUIObj();
    shared.inited = true;
    QuvUtil::Log("PromoAd Init");
}

void PromoAd::CreateUIObj() {
    SceneObject& object = Assets::Get<Template>("PromoAd.prefab")->Instantiate();
    object.KeepAcrossScenes();
    PromoAd& view = *object.Get<PromoAd>();
    view.RenewTexture();
    // Added once, when the view is made; adding it at each show would run OnPrepared several times
    // for one video.
    view.m_videoPlayer->onPrepared.Add({&view, &PromoAd::OnPrepared});
    Service<Shared>().cur_com = view;
    object.SetActive(true);
    // The prefab's own position must be saved before the move, or OnPrepared would put the card
    // back off screen.
    view.prePos = view.root->AnchoredPosition();
    view.root->SetAnchoredPosition(OffScreen);
}

void PromoAd::Show(const std::string& placementId) {
    QuvUtil::Log("PromoAd Show");
    if (const auto& front = Service<Shared>().quvPromoAd) front->CacheCurAd(placementId);
}

bool PromoAd::IsAvailable(const std::string& placementId) {
    const Shared& shared = Service<Shared>();
    // The inited test comes first because quvPromoAd is null before Init.
    const bool available = shared.inited && shared.quvPromoAd->IsAvailable(placementId);
    QuvUtil::Log("PromoAd IsAvailable:" + QuvUtil::FlagText(available));
    return available;
}

void PromoAd::ShowInternal(const std::string& placementId) {
    Shared& shared = Service<Shared>();
    QuvPromoAd& front = *shared.quvPromoAd;
    const auto refuse = [&](const char* reason) {
        Events().ShowFailed.Raise(placementId, reason);
        front.FailedShow(placementId, reason);
    };
    // Announced before the checks, so a refused show reports WillShow and then FailedShow to the
    // client.
    front.WillShow(placementId);
    if (!front.IsAvailable(placementId) || !shared.cur_com) return refuse("Not Available.");
    // The card already on screen stays as it is; only the new request is refused.
    if (shared.isShow) return refuse("Is showing.");

    shared.isShow = true;
    PromoAd& view = *shared.cur_com;
    view.Object().SetActive(true);
    view.m_videoPlayer->url = front.VideoUrl(placementId);
    view.m_videoPlayer->Prepare();
    view.lbl_title->SetText(front.Title(placementId));
    front.TrackImpression(placementId);
    for (const Handle<Button>& button : {view.btn_click, view.btn_video}) {
        // The view is reused, so without this a second show would leave the first one's handler in
        // place and one click would count twice.
        button->onClick.Clear();
        button->onClick.Add({&view, [&front, placementId] { front.Click(placementId); }});
    }
    Events().OnShow.Raise(placementId);
}

void PromoAd::OnPrepared() {
    m_videoPlayer->isLooping = true;
    m_videoPlayer->Play();
    root->SetAnchoredPosition(prePos);
}

// Parks the card and stops the video, but keeps the view for the next show. Without a view it does
// nothing.
void PromoAd::Hide() {
    Shared& shared = Service<Shared>();
    if (!shared.cur_com) return;
    shared.cur_com->root->SetAnchoredPosition(OffScreen);
    shared.cur_com->m_videoPlayer->Stop();
    // The next show must not begin with this one's last picture.
    shared.cur_com->RenewTexture();
    shared.isShow = false;
    QuvUtil::Log("PromoAd Hide");
}

void PromoAd::RenewTexture() {
    // The player and the image must get the same new texture together, or the image would go on
    // showing the old one.
    renderTex = std::make_shared<RenderTexture>(RenderTexture{TextureSide, TextureSide, TextureDepthBits});
    m_videoPlayer->targetTexture = renderTex;
    m_rawImage->liveTexture = renderTex;
}

}  // namespace game
