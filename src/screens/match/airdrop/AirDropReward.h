#pragma once

#include "screens/match/airdrop/AirDropPrize.h"
#include "screens/match/popups/MatchPopup.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// Shows an accepted airdrop. Its button flies the coins or the electricity to their counter, or sets the generators
// down in the user's room, free of charge and of all limits.
class AirDropReward : public MatchPopup {
public:
    static constexpr const char* Path = "Assets/Asset/GameComn/AirDrop/AirDropRewardPanel.prefab";

    static void Show(bool isFirstReward, AirDropRewardType rewardType, int rewardNum);
    void HideView();
    void Hide() override { HideView(); }

    Handle<Text> rewardNumText;
    Handle<Image> bgRewardImage;
    Handle<Image> iconRewardImage;
    Handle<SceneObject> getRewardBtn;
    bool IsFirstReward = false;
    AirDropRewardType rewardType = AirDropRewardType::Coin;
    int rewardNum = 0;

private:
    void SetData(bool isFirstReward, AirDropRewardType type, int amount);
    void Reward();
};

}  // namespace game
