/*
 * Runs the build panel from opening to closing. SetData listens for money changes, fills the tabs,
 * selects a page and starts a timer for the guide's hint. A row that has been paid for calls
 * DoBuild, which orders the tower and hides the panel without waiting for it. Hide undoes what
 * SetData set up and then calls the opener's callback. A money change can rebuild the first tab's
 * list, but not while another tab is selected.
 */
#include "screens/devices/UIDeviceCreate.h"

#include "battle/match/Brennock.h"
#include "core/events/EventManager.h"
#include "core/sound/SoundManager.h"
#include "core/time/TickTimer.h"
#include "screens/common/QuietClick.h"
#include "screens/devices/CreateTab.h"
#include "screens/devices/DeviceItemUtil.h"
#include "screens/guide/NoviceGuideManager.h"
#include "towers/TowerManager.h"

namespace game {

namespace {

constexpr float GuideHandDelay = 1;
constexpr GameEventType MoneyEvents[] = {GameEventType::CoinUpdate, GameEventType::ElectricUpdate};

// Does nothing unless the guide is asking the user to build something.
void CueGuide(void (NoviceGuideManager::*cue)(NoviceGuideStep)) {
    auto& guide = NoviceGuideManager::Instance();
    const NoviceGuideStep step = guide.GetCurrentStep();
    if (step == NoviceGuideStep::BuildGun || step == NoviceGuideStep::BuildGeneratorTower) (guide.*cue)(step);
}

// Runs once the tower's object has been made, which may be after the panel has closed; so it takes
// the room and the cell as arguments and touches no panel.
void Install(Handle<SceneObject> room, Vec2 position, Handle<SceneObject> object) {
    object->SetParent(room, Keep::Local);
    object->SetPosition(position);
    BaseTower& tower = *object->Get<BaseTower>();
    tower.Init();

    auto& guide = NoviceGuideManager::Instance();
    // The guide step ends here rather than at the press, once the tower is in place.
    if (tower.towerType == TowerType::GunTower) guide.CompleteSomeoneGuide(NoviceGuideStep::BuildGun);
    if (tower.towerType == TowerType::GeneratorTower) guide.CompleteSomeoneGuide(NoviceGuideStep::BuildGeneratorTower);
}

}  // namespace

void UIDeviceCreate::Show(Vec2 position, int defaultPage, Callback<> onComplete) {
    Open<UIDeviceCreate>(true, [=](UIDeviceCreate& panel) { panel.SetData(position, defaultPage, onComplete); });
}

void UIDeviceCreate::SetData(Vec2 position, int defaultPage, Callback<> onComplete) {
    // A panel that is already showing keeps the handlers from its opening, to match the one
    // removal in Hide.
    if (!isShowing) {
        for (const auto event : MoneyEvents) {
            EventManager::Instance().RegisterEvent(event, {this, &UIDeviceCreate::MoneyUpdate});
        }
    }
    _position = position;
    // Filling a tab makes its list visible, so the tabs are filled before TabClick leaves one list
    // showing.
    InitTab();
    TabClick(defaultPage);
    Bind(std::move(onComplete));
    tickData = TickTimer::ApplyTimer(GuideHandDelay, {this, [] { CueGuide(&NoviceGuideManager::ChangeState); }});
}

void UIDeviceCreate::InitTab() {
    const CreateTab::OnBuild build{this, &UIDeviceCreate::DoBuild};
    for (int page = 0; page < std::ssize(tabList); ++page) {
        CreateTab& tab = *tabList[page];
        OnQuietClick(tab.Object(), {this, [this, page] { TabClick(page); }});
        page == AffordablePage ? tab.InitFirst(devicesItemPref, build) : tab.Init(devicesItemPref, build, false);
    }
}

void UIDeviceCreate::TabClick(int page) {
    _selectedTab = page;
    for (int i = 0; i < std::ssize(tabList); ++i) tabList[i]->ChangeStyle(i == page);
}

// The rows grey themselves, so the list is made anew only when its length changes.
void UIDeviceCreate::MoneyUpdate() {
    if (_selectedTab != AffordablePage) return;
    std::vector<TowerType> affordable = CreateTab::AffordableTypes();
    // With no earlier list the length counts as 1, so a first change that leaves 3 affordable
    // kinds rebuilds the list, and one that leaves 1 does not.
    const std::size_t before = _towerTypes ? _towerTypes->size() : 1;
    // Read before the move below, after which affordable no longer holds the list.
    const std::size_t now = affordable.size();
    _towerTypes = std::move(affordable);
    if (before != now) BuildListChange();
}

void UIDeviceCreate::BuildListChange() {
    tabList[AffordablePage]->InitFirst(devicesItemPref, {this, &UIDeviceCreate::DoBuild});
    TabClick(AffordablePage);
}

void UIDeviceCreate::DoBuild(TowerType type) {
    SoundManager::Instance()->PlayBuildDevicesSound();
    // Such a kind is not created, yet the panel closes as it does after a build.
    if (ComesWithTheRoom(type)) {
        Log::Warning("InitBtnError");
    } else {
        const Handle<SceneObject> room = Brennock::Instance()->GetPlayerRoom();
        // Owned by the room, not by the panel, which hides right after. bind_front copies
        // _position now, so a later opening for another cell cannot shift this tower.
        TowerManager::Instance().Create(type, room, {room, std::bind_front(Install, room, _position)});
    }
    Hide();
}

void UIDeviceCreate::Hide() {
    _selectedTab = AffordablePage;
    DeviceItemUtil::PointerItemDic().clear();
    if (tickData) tickData->Dispose();
    CueGuide(&NoviceGuideManager::CloseGuideView);
    for (const auto event : MoneyEvents) {
        EventManager::Instance().UnRegisterEvent(event, {this, &UIDeviceCreate::MoneyUpdate});
    }
    UIManager::Instance()->HideView<UIDeviceCreate>();
    // Comes last, because it lets the next tap open a panel, and this one should be put away by
    // then.
    m_onComplete();
}

}  // namespace game
