/*
 * Keeps a pool of floating numbers for one owner. A request takes the first item whose object is
 * inactive, or loads another when all are busy; the item hides itself at the end of its clip and
 * so returns to the pool. Loading is asynchronous, so what to show travels along as a callback.
 */
#include "battle/feedback/CountItem.h"

#include "battle/feedback/ProductShowItem.h"
#include "core/assets/AssetManager.h"

namespace game {

void CountItem::InitItem(bool isHarm, int count) {
    if (!productItems.empty()) return;
    for (int i = 0; i < count; ++i) {
        LoadItem(isHarm, [this](ProductShowItem& item) { item.Init(Position(), 0, false); });
    }
}

void CountItem::ResetShow() {
    for (const auto& item : productItems) item->Object().SetActive(false);
}

void CountItem::PlayItemEffect(int number) {
    ShowOnFreeItem(false, [number](ProductShowItem& item) {
        item.ChangeText(number);
        item.PlayOnce();
    });
}

void CountItem::PlayHarmEffect(int number, Color color, bool raised) {
    ShowOnFreeItem(true, [=](ProductShowItem& item) { item.ShowHarm(number, color, raised); });
}

void CountItem::ShowOnFreeItem(bool isHarm, Show show) {
    // Until the first item has arrived, requests are dropped, not queued.
    if (productItems.empty()) return;
    for (const auto& item : productItems) {
        // Asks for the item's own flag: an item under a hidden owner would otherwise look free
        // while still in use.
        if (!item->Object().IsActiveSelf()) return show(*item);
    }
    LoadItem(isHarm, [this, isHarm, show](ProductShowItem& item) {
        item.Init(Position(), 0, false, isHarm);
        // On an owner that was put away meanwhile, the number would never end.
        if (Object().IsActive()) show(item);
    });
}

void CountItem::LoadItem(bool isHarm, Show show) {
    const auto adopt = [this, show](SceneObject& object) {
        object.SetParent(Object(), Keep::Local);
        // Starts out free; items loaded by InitItem stay hidden, as Init does not activate them.
        object.SetActive(false);
        show(*productItems.emplace_back(object.Get<ProductShowItem>()));
    };
    AssetManager::GetGameObjectAsync(isHarm ? HarmItemPath : ProductItemPath, {this, adopt});
}

}  // namespace game
