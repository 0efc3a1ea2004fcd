// The guide's task card and its two pointing hands.

#include "battle/feedback/SpineController.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonImage.h"
#include "engine/assets/Template.h"
#include "engine/ui/kit/UiBuilder.h"
#include "screens/guide/novice/NoviceGuidePopu.h"
#include "screens/guide/novice/NoviceGuideSteps.h"
#include "screens/widgets/BtnAnim.h"
#include "screens/widgets/UISpineController.h"

namespace game {
namespace {

constexpr const char* HandRig = "rigs/guide/hand.json";
// Over the towers, the feedback bars and the labels on the map.
constexpr int MapHandOrder = 60;

const TermAsk Title{"Guide/title", 0, "the guide's task card shows on top"};
const TermAsk NotDone{"Guide/uncomplete", 0, "the guide's button shows while its task is not done"};

// A card in the bottom-left corner, clear of the repair button. Only the card takes taps.
void BuildTaskCard(UiBuilder root) {
    auto& popup = Panel<NoviceGuidePopu>(root, PanelRoot::Popup);
    const auto card = root.Plate("Card", Skin::Panel).Size(700, 250).Pivot(0, 0).BottomLeft(24, 40);
    popup.scaleRoot = card;
    card.Label("Title", Font::Small)
        .Term(Title)
        .Tint(colors::Coin)
        .Align(TextAlign::Left)
        .Size(400, 46)
        .Pivot(0, 1)
        .TopLeft(34, 24);
    popup.contentText =
        card.Label("Task").Wrap().Align(TextAlign::Left, TextAnchor::Top).Size(430, 150).Pivot(0, 1).TopLeft(34, 76);

    const auto reward = card.Child("Reward").Size(190, 64).Pivot(1, 1).TopRight(30, 26).Row(8);
    popup.coinRect = reward.Picture("Coin", icons::Coin).Size(60);
    reward.Label("Amount", Font::Heading).Says(fmt::format("+{}", NoviceGuidePopu::StepReward)).FitWidth();

    const auto gain = card.Button("Gain", Hue::Slate, NotDone).Size(200, 104).Pivot(1, 0).BottomRight(24, 26);
    gain.With<BtnAnim>();
    popup.gainBtn = gain;
    popup.btnRect = gain.Part("Content");
    popup.btnText = gain.Part("Content/Text");
}

// It stands below and to the right of what it points at, and its finger reaches up into that cell.
void BuildMapHand(Builder root) {
    const Builder tip = root.Child("Tip").At(-0.5f, 0.9f).Scaled(0.85f);
    tip.Add<Skeleton>(HandRig, MapHandOrder);
    tip.Add<SpineController>();
}

// It points at buttons without covering them.
void BuildScreenHand(UiBuilder root) {
    root.Size(0).With<SkeletonImage>(HandRig).PassThrough().With<UISpineController>();
}

const RegisterTemplates templates{
    {NoviceGuidePopu::Path, BuildTaskCard},
    {MapHandPath, BuildMapHand},
    {ScreenHandPath, BuildScreenHand},
};

}  // namespace
}  // namespace game
