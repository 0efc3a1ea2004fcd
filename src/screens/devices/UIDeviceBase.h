#pragma once

#include "screens/match/popups/MatchPopup.h"

namespace game {

class UpgradeDevicesItem;

// What the build panel and the upgrade panel share: they close by their button, by a tap beside them and at game over,
// and each tells the one who opened it that it has closed.
class UIDeviceBase : public MatchPopup {
public:
    Handle<SceneObject> uiClose;
    Handle<SceneObject> uiBg;

protected:
    void Bind(Callback<> onComplete);

    Callback<> m_onComplete;
};

}  // namespace game
