#pragma once

#include "screens/match/popups/MatchPopup.h"

namespace game {

class BaseTower;
class DoorTower;

// The user's door has no health left: freezes the match and offers a video that restores it. Closing is giving up,
// which loses the match at once.
class UIRepairDoor : public MatchPopup {
public:
    static constexpr const char* Path = "Assets/Asset/GameComn/Prefab/UIRepairDoor.prefab";

    // `onComplete` runs only when the door has been restored.
    static void Show(Handle<BaseTower> tower, Callback<> onComplete);
    void Hide() override;

    Handle<SceneObject> adBtn;
    Handle<SceneObject> overBtnBtn;
    Handle<SceneObject> m_close;

private:
    void SetData(Handle<DoorTower> door, Callback<> onComplete);
    void CheckHide() override { Resume(); }
    void WatchVideo(Handle<DoorTower> door);
    void TryChellenage(Handle<DoorTower> door);
    void CloseGame(Handle<DoorTower> door);
    void Resume();

    Callback<> m_onComplete;
};

}  // namespace game
