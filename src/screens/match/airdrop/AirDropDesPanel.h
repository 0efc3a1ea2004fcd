#pragma once

#include "screens/match/airdrop/AirDropPrize.h"
#include "screens/match/popups/MatchPopup.h"

namespace engine {
class Image;
}

namespace game {

// Offers what a tapped balloon brought: the match's first for nothing, later ones for a video. Closing loses it.
class AirDropDesPanel : public MatchPopup {
public:
    static constexpr const char* Path = "Assets/Asset/GameComn/AirDrop/AirDropDesPanel.prefab";

    static void Show(bool isFirstReward, AirDropRewardType rewardType, int rewardNum);
    void Hide() override;

    Handle<Image> adImage;
    Handle<Image> gainBtn;
    Handle<SceneObject> closeBtn;
    bool IsFirstReward = false;
    AirDropRewardType rewardType = AirDropRewardType::Coin;
    int rewardNum = 0;

private:
    void SetData(bool isFirstReward, AirDropRewardType type, int amount);
    void Accept();
    void OnVideoClosed(bool rewarded);
    void OpenCrate();
};

}  // namespace game
