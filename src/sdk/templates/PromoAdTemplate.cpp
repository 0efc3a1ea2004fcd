/*
 * Builds the promo ad's object tree in code and registers it under a prefab name. The builder
 * creates the parts and stores those that PromoAd works with in its fields, so the view need not
 * search for them.
 */
#include "engine/assets/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/kit/UiBuilder.h"
#include "engine/ui/widgets/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "sdk/ads/promo/PromoAd.h"

namespace game {
namespace {

constexpr int AboveTheScreens = 50;

const TermAsk Tag{"Ads/tag", 0, "the promotion's video shows on its tag"};
const TermAsk Visit{"Ads/visit", 0, "the promotion's button shows"};

void BuildPromoAd(UiBuilder root) {
    auto& view = root.With<Canvas>(AboveTheScreens).Add<PromoAd>();
    view.m_videoPlayer = root.Add<VideoPlayer>();

    auto card = root.Plate("Card", Skin::Framed).Size(380, 560).Right(220, 0);
    view.root = card;
    view.lbl_title = card.Label("Title", Font::Small).Plain().Size(320, 60).Top(0, 58);
    auto video = card.Solid("Video", colors::Ink).Size(312).Top(0, 252).With<Button>();
    view.btn_video = video;
    // At 300 against the backing's 312, the picture leaves a rim of 6 on each side when centred.
    view.m_rawImage = video.Child("Picture").Size(300).With<RawImage>();
    video.Plate("Tag", Skin::Dark).Size(84, 48).TopLeft(56, 38).Label("Text", Font::Small).FontSize(28).Term(Tag);
    view.btn_click = card.Button("Visit", Hue::Green, Visit).Size(320, 104).Bottom(0, 82);
}

// Registers while static objects are being set up, so the template can be found by name without a
// call from elsewhere.
const RegisterTemplates templates{{"PromoAd.prefab", BuildPromoAd}};

}  // namespace

}  // namespace game
