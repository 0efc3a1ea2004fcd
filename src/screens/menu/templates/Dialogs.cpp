/*
 * Builds four dialogs of the menu in code: level-up, settings, too few gems and loading. Each
 * build function adds the dialog's class to the root, lays out the parts and stores them in the
 * class's fields, through which the dialog reaches them later. The table at the end ties each
 * function to the path of its dialog.
 */
#include "core/ui/UIManager.h"
#include "engine/assets/Template.h"
#include "screens/menu/dialogs/UIGemNotEnough.h"
#include "screens/menu/dialogs/UILevelUpgrade.h"
#include "screens/menu/dialogs/UILoading.h"
#include "screens/menu/dialogs/UISetting.h"
#include "screens/menu/templates/MenuKit.h"
#include "screens/widgets/BtnAnim.h"

namespace game {
namespace {

const TermAsk LevelUpTitle{"LevelUpgrade/title", 0, "the player's level-up dialog shows on its ribbon"};
const TermAsk LevelUpCollect{"LevelUpgrade/collect", 0, "the level-up dialog's button shows"};
const TermAsk SettingsTitle{"Setting/title", 0, "the settings dialog shows on its ribbon"};
const TermAsk Sound{"Setting/sound", 0, "the settings dialog shows beside the sound button"};
const TermAsk GemsTitle{"GemNotEnough/title", 0, "the dialog of too few gems shows on its ribbon"};
const TermAsk GemsHint{"GemNotEnough/hint", 0, "the dialog of too few gems says"};
const TermAsk ToStore{"GemNotEnough/store", 0, "the dialog of too few gems shows on its button to the store"};

void BuildLevelUp(UiBuilder root) {
    root.Object().name = "UILevelUpgrade";
    auto& dialog = Panel<UILevelUpgrade>(root, PanelRoot::Popup);
    root.Dim("Bg", 0.88f);
    const auto content = root.Child("Content");
    // The content alone scales with the dialog; the dim lies outside it and keeps covering the
    // screen.
    dialog.scaleRoot = content;
    // Made before the badge, which has the same centre, so that the beams lie behind it.
    dialog.glowBg = content.Plate("Glow", Skin::Rays).Tint(colors::Coin.WithAlpha(0.8f)).Size(1100).Centered(0, 220);
    dialog.glowRotateSpeed = 30;
    content.Ribbon("Title", Hue::Blue, LevelUpTitle).Size(760, 150).Centered(0, 600);
    const auto badge = content.Picture("Badge", "Menu/LevelUpgrade/badge").Size(676, 520).Centered(0, 220);
    dialog.LevelNumText = MenuKit::GoldLabel(badge, "Level", Font::Banner).FontSize(190).Size(250, 230).Centered(0, -6);
    dialog.LevelHintText = content.Label("Hint", Font::Heading).Size(900, 80).Centered(0, -130);
    // Reward returns the label of the amount, not the plate, so the next line finds the plate
    // again by its name to place it.
    dialog.RewardNumText = MenuKit::Reward(content.Child("Reward"), icons::Gem);
    content.Part("Reward").Centered(0, -280);
    dialog.CloseBtn =
        content.Button("Close", Hue::Green, LevelUpCollect).Size(460, 150).Centered(0, -510).With<BtnAnim>();
}

void BuildSettings(UiBuilder root) {
    auto& popup = Panel<UISetting>(root, PanelRoot::Popup);
    popup.uiBg = root.Dim("Bg");
    const auto dialog = root.Dialog("Dialog", SettingsTitle, Hue::Blue).Size(820, 500);
    popup.scaleRoot = dialog;
    popup.uiClose = dialog.CloseButton().With<BtnAnim>();
    const auto row = dialog.Plate("Row", Skin::Inset).Size(660, 220).Centered(0, -10);
    // The caption stops 230 from the row's right edge. The button, 170 wide with its middle at
    // 124, reaches 209, so the two do not touch.
    row.Label("Caption", Font::Title).Term(Sound).Align(TextAlign::Left).Fill(56, 0, 230, 0);
    const auto button = row.RoundButton("Sound", Hue::Blue, icons::SoundOn).Size(170).Right(124).With<BtnAnim>();
    popup.uiSoundBtn = button;
    // The sprites below are for this icon; the button's own skin stays as it is.
    popup.uiSoundImage = button.Part("Icon");
    popup.spriteSoundOn = Theme::Picture(icons::SoundOn);
    popup.spriteSoundOff = Theme::Picture(icons::SoundOff);
}

void BuildGemShortage(UiBuilder root) {
    auto& popup = Panel<UIGemNotEnough>(root, PanelRoot::Popup);
    popup.uiBg = root.Dim("Bg");
    const auto dialog = root.Dialog("Dialog", GemsTitle, Hue::Purple).Size(860, 840);
    popup.scaleRoot = dialog;
    popup.uiClose = dialog.CloseButton().With<BtnAnim>();
    dialog.Picture("Purse", "Menu/Sprites/UIStore/empty_purse").Top(0, 270);
    // The hint spans 430 to 570 from the top of the dialog, and the button begins at 840 - 165 -
    // 70 = 605.
    dialog.Label("Hint").Term(GemsHint).Wrap().Size(700, 140).Top(0, 500);
    popup.uiBtn = dialog.Button("ToStore", Hue::Green, ToStore).Size(480, 140).Bottom(0, 165).With<BtnAnim>();
}

void BuildLoading(UiBuilder root) {
    // Stands on a root of its own, apart from the popups, and has no button to close it, so the
    // code that shows it must also hide it.
    auto& popup = Panel<UILoading>(root, PanelRoot::Loading);
    root.Dim("Bg");
    const auto plate = root.Plate("Plate", Skin::Framed).Size(640, 340);
    popup.scaleRoot = plate;
    MenuKit::Spinner(plate).Top(0, 110);
    popup.uiLoadingTips = plate.Label("Tips").Wrap().Fill(30, 190, 30, 24);
}

// Constructed during static initialisation, so the paths are known before a dialog is asked for.
// It takes the functions themselves, not finished objects. UILevelUpgrade brings its own Path; the
// others are looked up by type.
const RegisterTemplates templates{
    {UILevelUpgrade::Path, BuildLevelUp},
    {UIManager::PathOf(typeid(UISetting)), BuildSettings},
    {UIManager::PathOf(typeid(UIGemNotEnough)), BuildGemShortage},
    {UIManager::PathOf(typeid(UILoading)), BuildLoading},
};

}  // namespace
}  // namespace game
