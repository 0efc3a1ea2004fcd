#include "screens/menu/store/UIStore.h"

#include "core/sound/SoundManager.h"
#include "core/ui/ClickListener.h"
#include "data/profile/PlayerInfoManager.h"
#include "engine/assets/Localization.h"
#include "engine/ui/widgets/Text.h"
#include "net/store/MyStoreManager.h"
#include "screens/devices/rows/AdBtn.h"
#include "sdk/ads/AdRewardVideo.h"
#include "sdk/ads/AdUtils.h"

namespace game {
namespace {

const TermAsk FreeCount{"Store/free_count", 1, "the store says, with the videos left to watch today"};

}  // namespace

void UIStore::Init(Callback<> onFinished) {
    ClickListener::Get(btnAd).onClick = {this, &UIStore::ShowAd};
    InitAdCount();
    onFinished();
}

void UIStore::InitAdCount() {
    _adCount = AdUtils::GetStoreGemAdCount();
    adCount->SetText(Localization::Format(FreeCount, _adCount));
    // The button does nothing once the day's videos are gone, so it does not look as if it would.
    btnAd->Get<AdBtn>()->SetUsedUp(_adCount <= 0);
}

void UIStore::Visible() {
    Log::Info("UIStore Visible");
    AdRewardVideo::Instance().LogRewardBtnShow(AdConstant::AdScene::StoreAddGems);
    btnAd->Get<AdBtn>()->CheckVideoAvailable();
}

void UIStore::ShowAd() {
    // The day's videos are used up as soon as they are watched, even while their reports are still on the way.
    if (_adCount <= 0 || AdUtils::GetStoreGemAdCount() <= 0) return;
    AdRewardVideo::Instance().ClickAdBtn(AdConstant::AdScene::StoreAddGems,
                                         {this, [] { SoundManager::Instance()->PauseBGM(); }},
                                         {this, &UIStore::OnVideoClosed});
}

void UIStore::OnVideoClosed(bool rewarded) {
    if (rewarded) {
        AdUtils::ShowStoreGemAd();
        RecordGems(GemsPerVideo);
    }
    SoundManager::Instance()->ResumeBGM();
}

void UIStore::RecordGems(int count) {
    const auto onAnswer = [this, count](bool accepted) {
        if (!accepted) return;
        PlayerInfoManager::Instance().UpdateGem(count);
        InitAdCount();
    };
    MyStoreManager::Instance().RecordGem(MyStoreManager::PayAction::Ad, "", count, {this, onAnswer});
}

}  // namespace game
