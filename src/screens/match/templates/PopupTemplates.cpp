/*
 * Builds the object trees of four in-match popups and registers them under the paths of their
 * classes. A builder puts the panel component on the root, adds the widgets and stores in the
 * panel's fields those that the popup needs later. No click handlers are set here; `UIRepairDoor`,
 * for one, attaches its own when it is shown.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Template.h"
#include "engine/ui/kit/UiBuilder.h"
#include "screens/match/airdrop/AirDropDesPanel.h"
#include "screens/match/airdrop/AirDropReward.h"
#include "screens/match/popups/UIRepairDoor.h"
#include "screens/match/popups/UIWarning.h"
#include "screens/widgets/BtnAnim.h"

namespace game {
namespace {

const TermAsk WaveTitle{"Match/wave_title", 0, "the warning of a wave shows"};
const TermAsk WaveHint{"Match/wave_hint", 0, "the warning of a wave shows below its title"};
const TermAsk RepairTitle{"RepairDoor/title", 0, "the repair dialog shows on its ribbon"};
const TermAsk RepairOffer{"RepairDoor/offer", 0, "the repair dialog offers"};
const TermAsk GiveUp{"RepairDoor/give_up", 0, "the repair dialog's button that declines shows"};
const TermAsk Repair{"RepairDoor/repair", 0, "the repair dialog's video button shows"};
const TermAsk AirDropTitle{"AirDrop/title", 0, "the balloon's dialog shows on its ribbon"};
const TermAsk AirDropOffer{"AirDrop/offer", 0, "the balloon's dialog offers"};
const TermAsk AirDropOpen{"AirDrop/open", 0, "the balloon's dialog's button shows"};
const TermAsk RewardTitle{"AirDrop/reward_title", 0, "the balloon's reward shows on its ribbon"};
const TermAsk Collect{"AirDrop/collect", 0, "the balloon's reward button shows"};

// Returns the builder because the callers differ in size and place: 540 units behind the crate,
// 900 behind the reward.
UiBuilder AddRays(UiBuilder parent) {
    const auto rays = parent.Plate("Rays", Skin::Rays).Tint(colors::Coin.WithAlpha(0.5f));
    rays.Add<ClipPlayer>("clips/SlowSpin.json").playOnEnable = true;
    return rays;
}

void BuildWarning(UiBuilder root) {
    // Over the in-match screen, but never over a panel that the user is reading.
    Panel<UIWarning>(root, PanelRoot::Normal);
    const auto band = root.Picture("Band", "GameComn/Sprites/warning_band").Top(0, 470);
    band.Picture("Horde", "GameComn/Sprites/warning_horde").Left(180);
    band.Label("Title", Font::Title).FontSize(82).Tint(colors::Coin).Term(WaveTitle).Size(700, 110).Centered(140, 34);
    // The two lines only just clear each other: the title's box ends 21 below the band's middle,
    // and the hint's starts at 24.
    band.Label("Hint").Term(WaveHint).Size(700, 60).Centered(140, -54);
    // `UIWarning::Show` asks for no show animation, so the banner's movement comes from this clip
    // alone.
    root.Add<ClipPlayer>("clips/WaveWarning.json").playOnEnable = true;
}

void BuildRepairDoor(UiBuilder root) {
    auto& panel = Panel<UIRepairDoor>(root, PanelRoot::Popup);
    root.Dim("Bg");
    const auto dialog = root.Dialog("Dialog", RepairTitle, Hue::Red).Size(900, 980);
    // Only the dialog is scaled by the show animation; the dimmed background is outside it and
    // keeps covering the screen.
    panel.scaleRoot = dialog;
    panel.m_close = dialog.CloseButton().With<BtnAnim>();
    dialog.Picture("Door", "GameComn/Sprites/broken_door").Top(0, 330);
    dialog.Label("Offer").Term(RepairOffer).Wrap().Size(740, 180).Top(0, 635);
    // The pair is balanced around the middle although the widths differ: this button spans -380 to
    // -50 and the video button -20 to 380, with a gap of 30.
    panel.overBtnBtn = dialog.Button("GiveUp", Hue::Slate, GiveUp).Size(330, 130).Bottom(-215, 160).With<BtnAnim>();
    const auto video = dialog.Button("Video", Hue::Green, Repair).Size(400, 130).Bottom(180, 160);
    video.ButtonIcon("Badge", icons::Video);
    panel.adBtn = video.With<BtnAnim>();
}

void BuildAirDropOffer(UiBuilder root) {
    auto& panel = Panel<AirDropDesPanel>(root, PanelRoot::Popup);
    root.Dim("Bg", 0.55f);
    const auto dialog = root.Dialog("Dialog", AirDropTitle, Hue::Blue).Size(860, 920);
    panel.scaleRoot = dialog;
    panel.closeBtn = dialog.CloseButton().With<BtnAnim>();
    // Added before the crate, so that the crate is drawn over the rays.
    AddRays(dialog).Size(540).Top(0, 340);
    dialog.Picture("Crate", "GameComn/AirDrop/supply_crate").Top(0, 320);
    dialog.Label("Offer").Term(AirDropOffer).Wrap().Size(700, 120).Top(0, 600);
    const auto accept = dialog.Button("Accept", Hue::Green, AirDropOpen).Bottom(0, 160).With<BtnAnim>();
    panel.gainBtn = accept;
    // The panel gets a handle to its badge, whereas the repair dialog's badge stays as built.
    panel.adImage = accept.ButtonIcon("Badge", icons::Video);
}

void BuildAirDropReward(UiBuilder root) {
    root.Object().name = "AirDropReward";
    auto& panel = Panel<AirDropReward>(root, PanelRoot::Popup);
    root.Dim("Bg");
    const auto content = root.Child("Content");
    panel.scaleRoot = content;
    panel.bgRewardImage = AddRays(content).Size(900).Centered(0, 80);
    content.Ribbon("Title", Hue::Orange, RewardTitle).Centered(0, 440);
    // Icon and amount are built empty, as they depend on the reward. The icon's box ends 90 below
    // the middle and the amount's starts at 95, so a larger icon would run into the number.
    panel.iconRewardImage = content.Picture("Icon").Size(380).Centered(0, 100);
    panel.rewardNumText = content.Label("Amount", Font::Banner).Size(600, 130).Centered(0, -160);
    // This popup has no close button, which makes collecting its only button.
    panel.getRewardBtn = content.Button("Collect", Hue::Green, Collect).Centered(0, -350).With<BtnAnim>();
}

const RegisterTemplates templates{
    {UIWarning::Path, BuildWarning},
    {UIRepairDoor::Path, BuildRepairDoor},
    {AirDropDesPanel::Path, BuildAirDropOffer},
    {AirDropReward::Path, BuildAirDropReward},
};

}  // namespace
}  // namespace game
