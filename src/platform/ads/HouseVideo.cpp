/*
 * Plays the house video as an object of its own above the game, and reports once it closes. Play
 * builds the object and hands it the callback, OnUpdate advances the time and poses the picture,
 * and both the close button and the end of the time lead to Close, which tells the two apart by
 * its flag.
 */
#include "platform/ads/HouseVideo.h"

#include <cmath>
#include <glm/gtx/easing.hpp>

#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "platform/ads/CartRide.h"

namespace platform {

using namespace engine;

namespace {

constexpr int AboveTheWholeGame = 100000;
constexpr float TitleEntrySeconds = 0.5f;
constexpr float TitleScale = 1.25f;

const TermAsk Title{"Ads/title", 0, "the house video shows on its ribbon"};
const TermAsk Slogan{"Ads/slogan", 0, "the house video shows below its title"};
const TermAsk Tag{"Ads/tag", 0, "the house video's tag shows"};
const TermAsk Watch{"Ads/watch", 0, "the house video shows while a reward waits at its end"};

}  // namespace

void HouseVideo::Play(bool promisesReward, std::function<void(bool)> onClosed) {
    SceneObject& object = Scene::Build("HouseVideo", Build);
    // Otherwise a scene change could remove the video before onClosed has run, and the ad's
    // listener would never hear of the close.
    object.KeepAcrossScenes();
    HouseVideo& video = *object.Get<HouseVideo>();
    video.hint->SetEnabled(promisesReward);
    video.onClosed = std::move(onClosed);
}

void HouseVideo::Build(UiBuilder root) {
    auto& video = root.With<Canvas>(AboveTheWholeGame).Showing("Ads/cave").Blocking().Add<HouseVideo>();
    video.ride = root.Child("Ride", CartRide::Build);

    video.title = root.Ribbon("Title", Hue::Orange, Title).Top(0, 320);
    root.Label("Slogan", Font::Heading).Term(Slogan).Size(960, 90).Top(0, 480);
    auto disc = root.Picture("Countdown", "Ads/disc").TopLeft(104, 104);
    video.countdown = disc.Label("Seconds", Font::Heading).Fill(20);
    root.Plate("Tag", Skin::Dark).Size(130, 64).Top(0, 104).Label("Text", Font::Small).Term(Tag);
    video.closeButton = root.CloseButton().TopRight(104, 104);

    video.hint = root.Label("Hint").Term(Watch).Size(960, 80).Bottom(0, 230).Tint(colors::Coin);
    video.progress = root.Bar("Progress", Hue::Yellow).Size(880, 52).Bottom(0, 140);
}

void HouseVideo::OnCreate() {
    // Uses the handles that Build stores, so it must not run before Build has filled them.
    closeButton->onClick.Add({this, [this] { Close(false); }});
    Service<Input>().Capture(this);
    // Poses time 0 at once, so the parts do not show at their unposed places before the first
    // update.
    Pose();
}

void HouseVideo::OnUpdate() {
    // Unscaled, so a game that stops its own clock during an ad does not stop the video.
    elapsed += Time::Delta(TimeMode::Unscaled);
    // At the full length it closes instead of posing, so the countdown goes from 5 to 1 and never
    // shows 0.
    elapsed < LengthSeconds ? Pose() : Close(true);
}

void HouseVideo::Pose() {
    ride->Pose(elapsed);
    // The easing takes 0 to 1, hence the cap. The title overshoots its final scale of 1.25 and
    // settles there after half a second.
    title->SetLocalScale(TitleScale * glm::backEaseOut(std::min(1.0f, elapsed / TitleEntrySeconds)));
    // Rounded up: at 4.2 s there are 0.8 s left, and it shows 1.
    countdown->SetText(std::to_string(static_cast<int>(std::ceil(LengthSeconds - elapsed))));
    progress->SetValue(elapsed / LengthSeconds);
}

void HouseVideo::Close(bool watchedToTheEnd) {
    // The callback is a member, so this relies on Destroy leaving the component alive until Close
    // returns.
    Object().Destroy();
    onClosed(watchedToTheEnd);
}

}  // namespace platform
