/*
 * Ends a match on the results panel. Show hands UIManager a callback that runs SetData, which
 * stops the match's sound and animation, records a won map, works out the rewards and lets
 * RenderUI put them on the widgets. The receive button goes straight to GotoMainPage, while the
 * video button reaches it once the video has closed. The two paths share the reward fields and the
 * claimed flag, which lets one call of GotoMainPage through for each SetData.
 */
#include "screens/results/UIGameOver.h"

#include "battle/match/Brennock.h"
#include "core/assets/ImageAssetExtension.h"
#include "core/pools/LightObjectPool.h"
#include "core/sound/SoundManager.h"
#include "core/ui/ClickListener.h"
#include "core/ui/UIManager.h"
#include "core/utils/Tools.h"
#include "data/DataManager.h"
#include "data/profile/MapInfoManager.h"
#include "data/profile/PlayerLevelManager.h"
#include "data/tables/TavoObjectMgr.h"
#include "engine/assets/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/kit/Theme.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "screens/match/UIGame.h"
#include "screens/menu/UIMain.h"
#include "sdk/ads/AdRewardVideo.h"
#include "towers/attack/TowerTargetHelper.h"

namespace game {
namespace {

// What a watched video multiplies both rewards by.
constexpr int BetAmount = 3;

// These four must outlive the screen, because m_data keeps their addresses rather than copies.
const engine::PictureAsk WonHead{"Assets/Asset/GameComn/Sprites/success_head_icon.png",
                                 "the results show above the title of a won match"};
const engine::PictureAsk WonTown{"Assets/Asset/GameComn/Sprites/success_town.png",
                                 "the results show of the town after a won match"};
const engine::PictureAsk LostHead{"Assets/Asset/GameComn/Sprites/fail_head_icon.png",
                                  "the results show above the title of a lost match"};
const engine::PictureAsk LostTown{"Assets/Asset/GameComn/Sprites/fail_town.png",
                                  "the results show of the town after a lost match"};
const TermAsk Won{"Game/rescue_success", 0, "the result screen shows on its ribbon after a win"};
const TermAsk Lost{"Game/rescue_failed", 0, "the result screen shows on its ribbon after a loss"};
const TermAsk Result{"Game/game_result", 3, "the result screen says, with the minutes, seconds and share held out"};

}  // namespace

void UIGameOver::Show(bool win) {
    UIManager::Instance()->ShowView<UIGameOver>([win](UIGameOver& screen) { return screen.SetData(win); }, false, Path);
}

void UIGameOver::Hide() {
    UIManager::Instance()->HideView<UIGameOver>();
}

void UIGameOver::OnCreate() {
    UIPanelBase::OnCreate();
    // RenderUI looks both entries up with at(), which throws on a missing key, so each outcome
    // needs its entry before SetData runs.
    m_data[GameResult::Success] = {Localization::Get(Won), &WonHead, &WonTown, Theme::Ribbon(Hue::Orange)};
    m_data[GameResult::Failure] = {Localization::Get(Lost), &LostHead, &LostTown, Theme::Ribbon(Hue::Red)};
}

float UIGameOver::SetData(bool win) {
    const Handle<SoundManager> sound = SoundManager::Instance();
    sound->StopAllSound();
    // The match view may already be gone, in which case there is no animation to stop.
    if (const Handle<UIGame> match = UIManager::Instance()->GetViewInstance<UIGame>()) match->StopAnimation();
    win ? sound->PlaySuccessClip() : sound->PlayFailureClip();

    const int mapId = Brennock::Instance()->curMapID;
    // Winning map 4 passes map 4 and unlocks map 5. A loss changes neither.
    if (win) {
        MapInfoManager::Instance().PassMap(mapId);
        MapInfoManager::Instance().UnLockMap(mapId + 1);
    }
    const LevelValue::Row* map = TavoObjectMgr::GetObject<LevelValue>()->GetRow(mapId);
    m_rewardGem = DataManager::Instance().GetLevelReward(mapId, win);
    // A map without a row in the level table gives no experience, whatever the outcome.
    m_rewardExp = !map ? 0 : win ? map->SuccessExp : map->FailExp;
    // Opens the claim for this result. The flag starts out true, so neither button does anything
    // before the rewards above have been set.
    claimed = false;

    // Has to follow the reward assignments, since it prints both fields.
    RenderUI(win);
    if (!win) SetSurvivalTime();
    ClickListener::Get(m_adGameObject).onClick = {this, &UIGameOver::ShowVideoAd};
    ClickListener::Get(m_receiveGameObject).onClick = {this, &UIGameOver::GotoMainPage};
    return 0;
}

void UIGameOver::RenderUI(bool isWin) {
    const Contents& contents = m_data.at(isWin ? GameResult::Success : GameResult::Failure);
    // The survival text belongs to a loss, so the group gets the opposite of the win flag. SetData
    // fills that text only in the same case.
    Tools::SetCanvasGroup(m_desCanvasGroup, !isWin);
    m_title->SetText(contents.title);
    m_ribbon->sprite = contents.ribbon;
    RenderImageSprite(*contents.head, m_head);
    RenderImageSprite(*contents.town, m_detail);
    m_coinAmount->SetText(fmt::format("x {}", m_rewardGem));
    m_expAmount->SetText(fmt::format("x {}", m_rewardExp));
    m_betAmount->SetText(fmt::format("x{}", BetAmount));
    // The factor text has just changed, and its label fits its width to the text, so the button's
    // content is laid out afresh.
    RebuildLayout(*m_adGameObject);
    AdRewardVideo::Instance().LogRewardBtnShow(AdConstant::AdScene::GameOverMoreRewards);
}

// Sprites are cached by the resolved name of the picture, so a second result of the same kind
// takes its pictures from m_spriteMap without another load.
void UIGameOver::RenderImageSprite(const engine::PictureAsk& picture, Handle<Image> image) {
    const std::string path = engine::Asked<engine::PictureAsk>(picture).Name();
    if (m_spriteMap.contains(path)) {
        image->sprite = m_spriteMap[path];
        return;
    }
    ImageAssetExtension::LoadSprite(image, picture, {this, [this, path](Asset<Sprite> sprite) {
                                                         // A load that yields no sprite is not cached, so the
                                                         // next result asks for the picture again.
                                                         if (sprite) m_spriteMap.emplace(path, sprite);
                                                     }});
}

void UIGameOver::SetSurvivalTime() {
    const Handle<Brennock> match = Brennock::Instance();
    const LevelValue::Row* map = DataManager::Instance().GetLevelDuration(match->curMapID);
    // With a Duration of 180 and 45 left, the player survived 135. Without a row for the map the
    // time counts as 0.
    const int survived = map ? map->Duration - match->remainTimes : 0;
    const auto [minutes, seconds] = Tools::TimestampToArray(survived);
    const std::string percent = fmt::format("{}%", Tools::GetProportion(survived));
    m_result->SetText(Localization::Format(Result, minutes, seconds, percent));
}

void UIGameOver::ShowVideoAd() {
    if (claimed) return;
    // Runs when the video is over, rewarded or not. The main page follows either way, and an
    // unrewarded video merely leaves the rewards as they were.
    const auto onClosed = [this](bool rewarded) {
        if (rewarded) {
            // The product is formed in 64 bits because an int could overflow before the bound
            // applies: 1,000,000,000 times 3 no longer fits. In the usual case 50 gems become 150.
            m_rewardGem = Bounded(std::int64_t{m_rewardGem} * BetAmount, MaxGems);
            m_rewardExp = Bounded(std::int64_t{m_rewardExp} * BetAmount, MaxExp);
        }
        GotoMainPage();
    };
    AdRewardVideo::Instance().ClickAdBtn(AdConstant::AdScene::GameOverMoreRewards, nullptr, {this, onClosed});
}

void UIGameOver::GotoMainPage() {
    // Sets the flag and tests its old value in one step, so a second press, or a video that closes
    // after the rewards were received, grants nothing more.
    if (std::exchange(claimed, true)) return;
    TowerTargetHelper::Instance().Clean();
    LightObjectPool::Instance().ReleasePreloadBySpace("Battle_Effect");
    // The gems are copied into the callback, so it needs nothing from this screen by the time the
    // new level is known. Experience is credited here, while the gems are passed on to the main
    // menu.
    PlayerLevelManager::Instance().GainExp(m_rewardExp, [gems = m_rewardGem](int newLevel, int reward) {
        Hide();
        UIMain::Show(gems, newLevel, reward, true);
    });
}

}  // namespace game
