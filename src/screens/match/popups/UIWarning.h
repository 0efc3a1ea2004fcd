#pragma once

#include "screens/match/popups/MatchPopup.h"

namespace game {

// The banner that announces a wave of zombie soldiers. It lets taps through and hides itself.
class UIWarning : public MatchPopup {
public:
    static constexpr const char* Path = "Assets/Asset/GameComn/Prefab/UIWarning.prefab";

    static void Show();
    void Hide() override;

private:
    void SetData();
};

}  // namespace game
