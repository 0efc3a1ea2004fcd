#pragma once

#include "core/Prelude.h"
#include "sdk/ads/promo/IPromoAds.h"

namespace engine {
class Button;
class RawImage;
class Rect;
class Text;
class VideoPlayer;
struct RenderTexture;
}  // namespace engine

namespace game {

// The one promo view of a run: a card with an ad's title and its looping video, for the placement given to Init. It
// waits off screen until its video can play. Main thread only.
class PromoAd : public Component {
public:
    struct EventSet {
        AdEvent<PlacementAction> OnLoadSuccess;
        AdEvent<std::function<void(const std::string& placementId, int code, const std::string& message)>> OnLoadFailed;
        AdEvent<PlacementAction> OnAdFetched;
        AdEvent<std::function<void(const std::string& placementId, const std::string& reason)>> ShowFailed;
        AdEvent<PlacementAction> OnShow;
    };
    static EventSet& Events();

    // Only the first call counts. Before it the other three do nothing.
    static void Init(const std::string& placementId);
    // The show starts in a later frame, once the ad is cached.
    static void Show(const std::string& placementId);
    static bool IsAvailable(const std::string& placementId);
    static void Hide();

    Handle<VideoPlayer> m_videoPlayer;
    Handle<RawImage> m_rawImage;
    Handle<Text> lbl_title;
    Handle<Button> btn_click;
    Handle<Button> btn_video;
    Handle<Rect> root;

private:
    static void CreateUIObj();
    static void ShowInternal(const std::string& placementId);

    void RenewTexture();
    void OnPrepared();

    std::shared_ptr<RenderTexture> renderTex;
    Vec2 prePos{0, 0};
};

}  // namespace game
