/*
 * Fills the main menu whenever it is shown and keeps its parts in step. SetData starts the music,
 * subscribes to events, fills the profile, lays out the pages, initialises them and last turns a
 * match result into gems. Tabs, the add-gems button and ChangeMenu events all change the page
 * through SetCurrentView, which moves the strip and tells the pages whether they are in view.
 * ExpChange and GemUpdate redraw the profile.
 */
#include "screens/menu/UIMain.h"

#include "core/assets/AssetPathUtil.h"
#include "core/events/EventManager.h"
#include "core/sound/SoundManager.h"
#include "core/time/TickTimer.h"
#include "core/ui/ClickListener.h"
#include "core/ui/UIManager.h"
#include "data/profile/PlayerInfoManager.h"
#include "data/profile/PlayerLevelManager.h"
#include "engine/assets/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"
#include "screens/common/UIRewardHelper.h"
#include "screens/menu/EarnedGems.h"
#include "screens/menu/MainMenuItem.h"
#include "screens/menu/dialogs/UILevelUpgrade.h"
#include "screens/menu/dialogs/UISetting.h"
#include "screens/menu/maps/UIMap.h"
#include "screens/menu/store/UIStore.h"
#include "screens/menu/talents/UITalent.h"
#include "screens/widgets/BackGroundMove.h"

namespace game {
namespace {

// Lets the result's jingle ring out.
constexpr float MusicDelay = 1.5f;
constexpr float GemFlightDelay = 0.25f;
constexpr int FlyingGems = 20;

const TermAsk PlayerLevel{"Device/Common/Level_N", 1, "the menu shows as the player's level"};

void PlayMusic() {
    SoundManager::Instance()->PlayUIMainBgm();
}

}  // namespace

void UIMain::Show(int levelGem, int newLevel, int reward, bool fromBattle) {
    UIManager::Instance()->ShowView<UIMain>(
        [=](UIMain& menu) { return menu.SetData(levelGem, newLevel, reward, fromBattle); }, false);
}

void UIMain::Hide() {
    UIManager::Instance()->HideView<UIMain>();
}

float UIMain::SetData(int levelGem, int newLevel, int reward, bool fromBattle) {
    StartMusic(fromBattle);
    // Data can be set again while the menu is up. The listeners are registered only on the way
    // from hidden to shown, to pair with the one removal in OnHide.
    if (!isShowing) Listen(true);
    ClickListener::Get(uiAddGem).onClick = {this, [this] { SetCurrentView(StorePage); }};
    ClickListener::Get(uiSetting).onClick = {this, UISetting::Show};
    InitFragment();
    InitPlayerInfo();
    InitMenu();
    uiMap->Init();
    uiStore->Init();
    uiTalent->Init();
    ShowMatchResult(levelGem, newLevel, reward);
    return 0;
}

void UIMain::OnHide() {
    UIPanelBase::OnHide();
    // A start that is still pending is cancelled, or the menu's music would begin after the menu
    // has gone.
    if (delayPlayBgm) delayPlayBgm->Dispose();
    Listen(false);
}

void UIMain::StartMusic(bool fromBattle) {
    if (delayPlayBgm) delayPlayBgm->Dispose();
    if (!fromBattle) return PlayMusic();
    delayPlayBgm = TickTimer::ApplyTimer(MusicDelay, {this, PlayMusic});
}

// One list serves both directions, so an event added here is also removed. The delegates are built
// anew on each call, so removal has to match them by object and method.
void UIMain::Listen(bool on) {
    const auto listen = [on](GameEventType type, const EventDelegate& listener) {
        EventManager& events = EventManager::Instance();
        on ? events.RegisterEvent(type, listener) : events.UnRegisterEvent(type, listener);
    };
    listen(GameEventType::ExpChange, {this, &UIMain::GemChange});
    listen(GameEventType::GemUpdate, {this, &UIMain::GemChange});
    listen(GameEventType::ChangeMenu, {this, &UIMain::ChangePage});
}

void UIMain::InitFragment() {
    if (!_scriptDic.empty()) return;
    _scriptDic = {{StorePage, uiStore}, {MapPage, uiMap}, {TalentPage, uiTalent}};
}

void UIMain::InitPlayerInfo() {
    const PlayerInfo& player = PlayerInfoManager::Instance().Player();
    uiNickName->SetText(player.NickName);
    uiGemCount->SetText(std::to_string(player.Gem));
    // At once: an avatar that was loaded anew would blink at every change of the gems.
    uiAvatar->sprite = engine::LoadPicture(AssetPathUtil::GetMainRoleAvatar(player.RoleId));
    uiSlider->SetMaxValue(100);
    // The ratio is scaled to the slider's range: 0.25 fills it to 25 of 100.
    uiSlider->SetValue(PlayerLevelManager::Instance().LvRatio() * 100);
    uiLevel->SetText(Localization::Format(PlayerLevel, player.playerLevel));
}

// Page n lies n widths to the right, so the strip moves as far to the left: with a width of 1080,
// posX is 0, -1080 and -2160, and each of three tabs is 360 wide. This has to run before a page is
// chosen, since SetCurrentView reads posX.
void UIMain::InitMenu() {
    const Vec2 pageSize = menuRoot->Size();
    menuGrid = menuRoot->Object().Get<GridLayout>();
    menuGrid->cellSize = pageSize;
    tabGrid->cellSize.x = pageSize.x / tabs.size();
    posX.clear();
    for (int page = 0; page < std::ssize(menus); ++page) {
        menus[page]->SetSize(pageSize);
        posX.push_back(-pageSize.x * page);
        ClickListener::Get(tabs[page]).onClick = {this, [this, page] { SetCurrentView(page); }};
    }
    SetCurrentView(MapPage);
}

void UIMain::SetCurrentView(int index) {
    if (index == curPage) return;
    SceneObject& strip = menuRoot->Object();
    strip.SetLocalPosition({posX.at(index), strip.LocalPosition().y});
    curPage = index;
    _backGroundMove->StartLoop = index == MapPage;
    uiSetting->SetActive(index == MapPage);
    SelectIndex(index);
    // Each page is told, but reacts only to a change: from the store to the map, the store gets
    // InVisible, the map Visible and the talents nothing.
    for (const auto& [page, script] : _scriptDic) script->SetUserVisibleHint(page == index);
}

void UIMain::SelectIndex(int index) {
    for (int tab = 0; tab < std::ssize(tabs); ++tab) tabs[tab]->Get<MainMenuItem>()->SetSelected(tab == index);
}

void UIMain::ChangePage(const EventArgs& args) {
    // SetCurrentView throws on an index outside posX, so a bad argument is dropped here. While
    // posX is still empty, every request is dropped.
    if (args.Is<int>(0) && args.Int(0) >= 0 && args.Int(0) < std::ssize(posX)) SetCurrentView(args.Int(0));
}

// A new level with a reward takes precedence, and its dialog then carries the match's gems too.
// With newLevel 0 and levelGem 8, the 8 gems fly without a dialog; with both 0, nothing happens.
void UIMain::ShowMatchResult(int levelGem, int newLevel, int reward) {
    if (newLevel >= 1 && reward >= 1) {
        UILevelUpgrade::Show(newLevel, reward, levelGem, this);
    } else if (levelGem >= 1) {
        // The debt is entered before the delay, so the gems are still paid if the user quits
        // before they fly.
        const Callback<> pay = EarnedGems::Instance().OweMatch(levelGem);
        TickTimer::ApplyTimer(GemFlightDelay, {this, [this, pay] { FlyGems(pay); }});
    }
}

void UIMain::FlyGems(Callback<> onArrived) const {
    UIRewardHelper::ShowRewardEffects(EnumHelper::ToExtentionName(UIRewardType::Gem), uiRewardAnchor, uiGemIcon,
                                      FlyingGems, std::move(onArrived));
}

}  // namespace game
