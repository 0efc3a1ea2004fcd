#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"

namespace engine {
class Sprite;
}

namespace game {

enum class DeviceItemType { Coin = 0, Elect = 1, Ad = 2 };

// Writes on a row's button what it takes or gives, a line for each currency, and under it how many may be built.
class UpgradeDevicesItemBtn : public Component {
public:
    void AddBtn(DeviceItemType type, const std::string& text);
    void AddCountBtn(const std::string& text);
    void SetBlueBtn();

    BuildFunction deviceBtnPref;  // with the children "Icon" and "Text"
    BuildFunction deviceCountPref;
    std::vector<Asset<Sprite>> btnIconArr;  // by DeviceItemType
    std::vector<Asset<Sprite>> btnBgArr;    // the usual one, and the blue one
};

}  // namespace game
