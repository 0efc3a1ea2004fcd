/*
 * Registers the two prefabs that CountItem loads, yield and harm numbers. Both come from
 * AddNumber, which hangs icon and label under one "Float" child and gives the item its handles;
 * each builder then adjusts only what differs.
 */
#include "battle/feedback/Bars.h"
#include "battle/feedback/CountItem.h"
#include "battle/feedback/ProductShowItem.h"
#include "engine/assets/Template.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/render/world/WorldText.h"

namespace game {
namespace {

// The bar's frame lies at 50 and its value at 51, so numbers at 52 are drawn over both.
constexpr int NumberOrder = FeedbackOrder + 2;

ProductShowItem& AddNumber(Builder root, float textSize) {
    auto& item = root.Add<ProductShowItem>();
    root.Add<ClipPlayer>("clips/TowerProduct.json", "clips/HarmShow.json", "clips/HarmShowHeigth.json");
    const Builder floating = root.Child("Float");
    item.m_spriteRender = floating.Child("Icon").At(-0.28f, 0).Scaled(0.62f).Add<SpriteRenderer>();
    item.m_spriteRender->order = NumberOrder;
    item.text = floating.Child("Label").Add<WorldText>("", textSize, NumberOrder);
    item.m_spriteRender->ignoresGroup = item.text->ignoresGroup = true;
    return item;
}

void BuildYieldNumber(Builder root) {
    WorldText& text = *AddNumber(root, 38).text;
    // Left-aligned from -0.07, the text grows away from the icon at -0.28, so that longer numbers
    // do not run over it.
    text.style.align = TextAlign::Left;
    text.Object().SetLocalPosition({-0.07f, 0});
}

void BuildHarmNumber(Builder root) {
    AddNumber(root, 40).m_spriteRender->SetEnabled(false);
}

const RegisterTemplates templates{{CountItem::ProductItemPath, BuildYieldNumber},
                                  {CountItem::HarmItemPath, BuildHarmNumber}};

}  // namespace
}  // namespace game
