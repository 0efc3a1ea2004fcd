/*
 * Fills a row's button from templates. Each call adds children beside those already there and
 * nothing takes them away, so a button is to be filled once.
 */
#include "screens/devices/rows/UpgradeDevicesItemBtn.h"

#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "screens/devices/rows/AdBtn.h"

namespace game {

void UpgradeDevicesItemBtn::AddBtn(DeviceItemType type, const std::string& text) {
    const SceneObject& price = Scene::Build("Price", deviceBtnPref, Object());
    // The type's number is the index, so Elect takes icon 1. at() throws when there is no such
    // entry.
    price.Find("Icon")->Get<Image>()->sprite = btnIconArr.at(static_cast<int>(type));
    price.Find("Text")->Get<Text>()->SetText(text);
    if (type == DeviceItemType::Ad) Object().GetOrAdd<AdBtn>();
}

void UpgradeDevicesItemBtn::AddCountBtn(const std::string& text) {
    Scene::Build("Count", deviceCountPref, Object()).GetInChildren<Text>()->SetText(text);
}

void UpgradeDevicesItemBtn::SetBlueBtn() {
    Object().Get<Image>()->sprite = btnBgArr.at(1);
}

}  // namespace game
