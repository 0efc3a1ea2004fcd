/*
 * Builds the store page: a stall that offers gems for watching a video, with a chest, the reward,
 * the video button and a line for the count. UIStore gets the button's AdBtn and the count's
 * label; the rest is fixed decoration.
 */
#include "screens/devices/rows/AdBtn.h"
#include "screens/menu/store/UIStore.h"
#include "screens/menu/templates/MenuKit.h"
#include "screens/widgets/BtnAnim.h"

namespace game {
namespace {

const TermAsk Title{"Store/title", 0, "the store shows on its ribbon"};
const TermAsk Watch{"Store/watch", 0, "the store's video button shows"};

}  // namespace

void BuildStorePage(UiBuilder page) {
    auto& store = page.Add<UIStore>();
    page.Picture("Awning", "Menu/Sprites/UIStore/awning").Top(0, 95);
    const auto stall = page.Dialog("Stall", Title, Hue::Purple).Size(880, 1130).Top(0, 870);
    MenuKit::Rays(stall, Color::Hex(0xffb3fb, 0.4f)).Size(680).Top(0, 380);
    stall.Picture("Chest", "Menu/Sprites/UIStore/chest").Top(0, 350);
    // The amount comes from UIStore's own constant, so the text follows it. Reward returns the
    // label, hence the second look-up of the plate by name.
    MenuKit::Reward(stall.Child("Offer"), icons::Gem).Says(fmt::format("x{}", UIStore::GemsPerVideo));
    stall.Part("Offer").Top(0, 680);

    const auto video = stall.Button("Video", Hue::Green, Watch).Size(520, 160).Top(0, 870).With<BtnAnim>();
    video.ButtonIcon("Badge", icons::Video);
    store.btnAd = video.With<AdBtn>();
    store.adCount = stall.Label("FreeCount").Size(740, 60).Top(0, 1000);
}

}  // namespace game
