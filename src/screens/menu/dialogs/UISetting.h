#pragma once

#include "core/ui/UIPanelBase.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

// The settings popup: one switch for all sound, which saves the choice and closes the popup.
class UISetting : public UIPanelBase {
public:
    static void Show();
    static void Hide();
    float SetData();
    void ToggleSound();

    Handle<SceneObject> uiBg, uiClose, uiSoundBtn;
    Handle<Image> uiSoundImage;
    Asset<Sprite> spriteSoundOn, spriteSoundOff;

private:
    void ShowIcon();

    bool _mute = false;
};

}  // namespace game
