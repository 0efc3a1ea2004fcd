#pragma once

#include "core/Prelude.h"

namespace game {

class ProductShowItem;

// The floating numbers above one tower or character. They are reused, and one more is made whenever all are busy.
class CountItem : public Component {
public:
    static constexpr const char* ProductItemPath = "Assets/Asset/GameComn/Prefab/count.prefab";
    static constexpr const char* HarmItemPath = "Assets/Asset/GameComn/Prefab/HarmCount.prefab";

    std::vector<Handle<ProductShowItem>> productItems;

    // Loads the first numbers, unless there are some already. Nothing shows before they have arrived.
    void InitItem(bool isHarm, int count);
    void ResetShow();
    void PlayItemEffect(int number);
    void PlayHarmEffect(int number, Color color, bool raised);

private:
    using Show = std::function<void(ProductShowItem&)>;

    void ShowOnFreeItem(bool isHarm, Show show);
    void LoadItem(bool isHarm, Show show);
};

}  // namespace game
