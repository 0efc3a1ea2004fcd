/*
 * Presents an accepted prize and pays it out when its button is clicked. Show opens the panel, and
 * SetData stores the prize, picks its picture and wires the button to Reward. From there
 * generators are built in the player's room by DropGenerators, while coins and electricity are
 * announced through a ShowUIReward event. The panel is closed on both paths.
 */
#include "screens/match/airdrop/AirDropReward.h"

#include "battle/map/MapManager.h"
#include "battle/match/Brennock.h"
#include "core/assets/ImageAssetExtension.h"
#include "core/events/EventManager.h"
#include "core/sound/SoundManager.h"
#include "engine/ui/widgets/Text.h"
#include "screens/common/QuietClick.h"
#include "screens/common/UIRewardHelper.h"
#include "towers/TowerManager.h"
#include "towers/producers/GeneratorTower.h"

namespace game {
namespace {

const engine::PictureAsk DynamoIcon{"Assets/Asset/GameComn/AirDrop/ic_airdrop_dynamo.png",
                                    "an airdrop shows when it brings generators"};
const engine::PictureAsk ElectricIcon{"Assets/Asset/GameComn/AirDrop/ic_airdrop_electric.png",
                                      "an airdrop shows when it brings electricity"};
const engine::PictureAsk CoinIcon{"Assets/Asset/GameComn/AirDrop/ic_airdrop_coin.png",
                                  "an airdrop shows when it brings coins"};

const engine::PictureAsk& PictureOf(AirDropRewardType type) {
    switch (type) {
        case AirDropRewardType::Dynamo: return DynamoIcon;
        case AirDropRewardType::Electric: return ElectricIcon;
        default: return CoinIcon;
    }
}

// Sets down at most one generator per free cell: a count of 3 with 2 cells left gives 2, and the
// rest are lost. Without a room nothing is built.
void DropGenerators(int count) {
    const Handle<SceneObject> room = Brennock::Instance()->GetPlayerRoom();
    if (!room) return;
    // A generator takes its cell only when it arrives, so the cells given out are struck off here.
    std::vector<Vec2> cells = MapManager::Instance()->GetCanBuild(room);
    for (int i = 0; i < count && !cells.empty(); ++i) {
        SoundManager::Instance()->PlayBuildDevicesSound();
        const auto picked = cells.begin() + Random::Range(0, int(cells.size()));
        // The generator may arrive after this function has returned, so the room and the cell are
        // captured by value. The copy is also made before the erase below, which invalidates the
        // picked iterator.
        const auto place = [room, cell = *picked](Handle<SceneObject> generator) {
            generator->SetParent(room, Keep::Local);
            generator->Get<GeneratorTower>()->Init();
            generator->SetPosition(cell);
        };
        cells.erase(picked);
        TowerManager::Instance().CreateGeneratorTower(room, {room, place});
    }
}

}  // namespace

void AirDropReward::Show(bool isFirstReward, AirDropRewardType rewardType, int rewardNum) {
    Open<AirDropReward>(true, [=](AirDropReward& panel) { panel.SetData(isFirstReward, rewardType, rewardNum); });
}

void AirDropReward::HideView() {
    ClickListener::RemoveListener(*getRewardBtn);
    UIManager::Instance()->HideView<AirDropReward>();
}

void AirDropReward::SetData(bool isFirstReward, AirDropRewardType type, int amount) {
    IsFirstReward = isFirstReward;
    rewardType = type;
    rewardNum = amount;
    ImageAssetExtension::LoadSprite(iconRewardImage, PictureOf(type));
    OnQuietClick(*getRewardBtn, {this, &AirDropReward::Reward});
    rewardNumText->SetText(fmt::format("x {}", amount));
}

void AirDropReward::Reward() {
    // Generators skip the event, as they go into the room and not to a counter.
    if (rewardType == AirDropRewardType::Dynamo) {
        DropGenerators(rewardNum);
        return HideView();
    }
    // The members are still read after this call, so the panel object has to outlive its own
    // hiding.
    HideView();
    // Dynamo has already returned above, so whatever isn't Coin here is Electric.
    const UIRewardType icon = rewardType == AirDropRewardType::Coin ? UIRewardType::Coin : UIRewardType::Electricity;
    EventManager::Instance().PostEvent(GameEventType::ShowUIReward, {EnumHelper::ToExtentionName(icon), rewardNum});
}

}  // namespace game
