/*
 * Builds the widget tree of the results panel in code and registers it under the path that
 * UIGameOver::Show asks for. The builder fills the handles of UIGameOver as it goes. Texts that
 * depend on the outcome, and the click handlers, are left to UIGameOver::SetData.
 */
#include "core/ui/KeepClear.h"
#include "engine/assets/Template.h"
#include "screens/menu/templates/MenuKit.h"
#include "screens/results/UIGameOver.h"
#include "screens/widgets/BtnAnim.h"

namespace game {
namespace {

const TermAsk Rewards{"Game/rewards", 0, "the result screen shows above the rewards"};
const TermAsk MoreRewards{"Game/more_rewards", 0, "the result screen's video button shows"};
const TermAsk Receive{"Game/receive", 0, "the result screen's button that takes the rewards shows"};

void BuildGameOver(UiBuilder root) {
    auto& screen = Panel<UIGameOver>(root, PanelRoot::Popup);
    MenuKit::Backdrop(root);
    const auto content = root.Child("Content");
    // The panel scales this child, so the backdrop, which hangs on the root, stays out of it.
    screen.scaleRoot = content;
    MenuKit::Rays(content, colors::Paper.WithAlpha(0.22f)).Size(1200).Top(0, 330);
    const auto sheet = content.Plate("Sheet", Skin::Dialog).Size(940, 940).Top(0, 970);
    screen.m_head = content.Picture("Head").Size(600, 400).Top(0, 270);

    // Orange is only the starting look; RenderUI replaces the ribbon's sprite for each result.
    const auto ribbon = sheet.Ribbon("Title", Hue::Orange).Size(900, 170).Top(0, 20).With<KeepClear>();
    screen.m_ribbon = ribbon;
    screen.m_title = ribbon.Part("Text").FontSize(80);
    const auto town = sheet.Picture("Town").Size(780, 440).Top(0, 350);
    screen.m_detail = town;
    // Over the sky of the picture, where a win leaves no gap.
    const auto description = town.Plate("Description", Skin::Dark).Size(740, 124).Top(0, 78).Group();
    // The group takes in the plate and its label, so both appear and vanish together.
    screen.m_desCanvasGroup = description;
    screen.m_result = description.Label("Text").FontSize(38).Wrap().Fill(20, 6, 20, 6);

    sheet.Label("Caption", Font::Heading).Term(Rewards).Size(700, 70).Top(0, 635);
    screen.m_coinAmount = MenuKit::Reward(sheet.Child("Gems"), icons::Gem);
    screen.m_expAmount = MenuKit::Reward(sheet.Child("Experience"), "ComnRes/Icon/exp");
    // Finds the two children by the names given above, so the names must stay in step.
    sheet.Part("Gems").Top(-200, 765);
    sheet.Part("Experience").Top(200, 765);

    const auto video = content.Button("Video", Hue::Green, MoreRewards).Size(660, 170).Bottom(0, 350);
    video.ButtonIcon("Badge", icons::Video).Size(96);
    screen.m_betAmount = video.Part("Content").Label("Factor", Font::Title).Tint(colors::Coin).FontSize(76).FitWidth();
    // The handle points at the button itself, whose scale BtnAnim drives. Any other tween on that
    // object would be stopped by a press.
    screen.m_adGameObject = video.With<BtnAnim>();
    screen.m_receiveGameObject =
        content.Button("Receive", Hue::Blue, Receive).Size(480, 140).Bottom(0, 160).With<BtnAnim>();
}

const RegisterTemplates templates{{UIGameOver::Path, BuildGameOver}};

}  // namespace
}  // namespace game
