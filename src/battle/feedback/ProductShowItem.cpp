/*
 * Shows one number, with an icon for a yield or in a given colour for damage, and plays the clip
 * that moves it. Playing activates the object, and the end event deactivates it again; CountItem
 * reads that same flag to tell busy items from free ones.
 */
#include "battle/feedback/ProductShowItem.h"

#include "core/assets/ImageAssetExtension.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/render/world/WorldText.h"

namespace game {
namespace {

const engine::PictureAsk CoinIcon{"Assets/Asset/ComnRes/UICommon/coin_icon.png",
                                  "a tower shows beside the coins it makes"};
const engine::PictureAsk ElectricIcon{"Assets/Asset/ComnRes/UICommon/electricity_icon.png",
                                      "a tower shows beside the electricity it makes"};
constexpr const char* EndEvent = "OnAnimationEnd";

}  // namespace

void ProductShowItem::OnCreate() {
    productAnim = Object().Get<ClipPlayer>();
    // Without this event at the clip's end, OnClipEvent would not hear of it and a yield number
    // would stay busy.
    productAnim->AddEndEvent("TowerProduct", EndEvent);
}

void ProductShowItem::Init(Vec2 position, int number, bool isElectric, bool noIcon) {
    ChangeText(number);
    // A damage number keeps its colour here, as ShowHarm sets it for each hit.
    if (noIcon) {
        m_spriteRender->SetEnabled(false);
    } else {
        text->color = colors::White;
        ImageAssetExtension::SetSprite(m_spriteRender, isElectric ? ElectricIcon : CoinIcon);
    }
    Object().SetPosition(position);
}

void ProductShowItem::ChangeText(int number) {
    SetText(fmt::format("+{}", number));
}

void ProductShowItem::ShowHarm(int number, Color color, bool raised) {
    // A harm of 25 reads "-25", where ChangeText would give "+25".
    SetText(fmt::format("-{}", number));
    text->color = color;
    raised ? PlayHarmHeigth() : PlayHarm();
}

void ProductShowItem::OnAnimationEnd() {
    Object().SetActive(false);
}

void ProductShowItem::OnClipEvent(const std::string& name) {
    if (name == EndEvent) OnAnimationEnd();
}

void ProductShowItem::Play(const std::string& clip) {
    Object().SetActive(true);
    productAnim->Play(clip);
}

void ProductShowItem::SetText(std::string content) {
    // Looks the label up on first use if the template has not set it.
    if (!text) text = Object().GetInChildren<WorldText>();
    text->text = std::move(content);
}

}  // namespace game
