/*
 * Offers one sound switch and keeps the icon, SoundManager and the saved SettingData in step.
 * SetData reads the saved choice whenever the popup is filled; ToggleSound flips it, applies it
 * and saves it.
 */
#include "screens/menu/dialogs/UISetting.h"

#include "core/saves/SaveDataMgr.h"
#include "core/saves/SettingData.h"
#include "core/sound/SoundManager.h"
#include "core/ui/ClickListener.h"
#include "core/ui/UIManager.h"
#include "engine/ui/widgets/Image.h"

namespace game {

void UISetting::Show() {
    UIManager::Instance()->ShowView<UISetting>(&UISetting::SetData, true);
}

void UISetting::Hide() {
    UIManager::Instance()->HideView<UISetting>();
}

float UISetting::SetData() {
    _mute = SaveDataMgr::Instance().LoadData<SettingData>()->mute;
    ShowIcon();
    ClickListener::Get(uiSoundBtn).onClick = {this, [this] {
                                                  ToggleSound();
                                                  Hide();
                                              }};
    ClickListener::Get(uiBg).onClick = ClickListener::Get(uiClose).onClick = {this, Hide};
    return 0;
}

void UISetting::ToggleSound() {
    _mute = !_mute;
    SoundManager::Instance()->SetMute(_mute);
    // SaveData takes no value, so the loaded settings have to be changed before it is called.
    SaveDataMgr::Instance().LoadData<SettingData>()->mute = _mute;
    SaveDataMgr::Instance().SaveData<SettingData>();
    ShowIcon();
}

// Draws whatever _mute holds, so both callers set that first.
void UISetting::ShowIcon() {
    uiSoundImage->sprite = _mute ? spriteSoundOff : spriteSoundOn;
}

}  // namespace game
