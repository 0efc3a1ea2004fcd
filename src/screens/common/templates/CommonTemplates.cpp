/*
 * Builds small panels and icons in code and registers the builders under the keys by which they
 * are asked for. A panel's builder attaches the screen component to the root and adds a plate. For
 * the toast and the save notice it also adds a label and stores both in the component's fields,
 * through which the screen's own code reaches them.
 */
#include "core/ui/KeepClear.h"
#include "engine/assets/Template.h"
#include "engine/ui/kit/UiBuilder.h"
#include "screens/common/UIRewardHelper.h"
#include "screens/common/UISaveNotice.h"
#include "screens/common/UIToast.h"
#include "screens/widgets/UITestScreens.h"

namespace game {
namespace {

void BuildToast(UiBuilder root) {
    auto& toast = Panel<UIToast>(root, PanelRoot::Effect);
    const auto plate = root.Plate("Plate", Skin::Framed).Size(900, 130).Top(0, 345).With<KeepClear>();
    // One plate takes both roles: it is what gets scaled, and what UIToast makes tappable.
    toast.scaleRoot = toast.uiBg = plate;
    toast.uiTips = plate.Label("Text").FontSize(46).Wrap().Fill(44, 16, 44, 16);
}

// Below where toasts come, so that one can show beside it; UISaveNotice moves it from there when need be.
void BuildSaveNotice(UiBuilder root) {
    auto& notice = Panel<UISaveNotice>(root, PanelRoot::Effect);
    // The toast's plate starts at 345 and is 130 high, so it ends at 475 and leaves 145 free above
    // this one.
    const auto plate = root.Plate("Plate", Skin::Framed).Size(960, 330).Top(0, 620);
    notice.scaleRoot = notice.uiBg = plate;
    notice.uiText = plate.Label("Text").FontSize(44).Wrap().Fill(48, 26, 48, 26);
}

Template RewardIcon(UIRewardType type, const char* picture) {
    // The builder keeps the pointer, not a copy of the text, so picture must outlive the
    // registration.
    return {EnumHelper::ToExtentionName(type), [picture](UiBuilder root) { root.Size(76).Showing(picture); }};
}

template <class Screen>
void BuildTestScreen(UiBuilder root) {
    Panel<Screen>(root, PanelRoot::Popup);
    root.Plate("Plate", Skin::Dialog).Size(700, 500).Picture("Icon", icons::Hammer);
}

const RegisterTemplates templates{
    {UIToast::Path, BuildToast},
    {UISaveNotice::Path, BuildSaveNotice},
    RewardIcon(UIRewardType::Coin, icons::Coin),
    RewardIcon(UIRewardType::Electricity, icons::Electric),
    RewardIcon(UIRewardType::Gem, icons::Gem),
    {"Assets/Asset/Menu/Prefabs/UITest1.prefab", BuildTestScreen<UITest1>},
    {"Assets/Asset/Menu/Prefabs/UITest2.prefab", BuildTestScreen<UITest2>},
};

}  // namespace
}  // namespace game
