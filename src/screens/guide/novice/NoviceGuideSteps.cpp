/*
 * Gives each kind of guide step its own hint: a trail, a pause with a hand on the balloon, a hand
 * on a tower, or a hand and marker on a build cell. InitView puts up the hint of a step that
 * becomes current, ChangeState reacts to a cue from the match, and HideView and Destory clear up.
 * Hands arrive later than they are asked for, so their callbacks carry plain values or look the
 * target up on arrival.
 */
#include "screens/guide/novice/NoviceGuideSteps.h"

#include "battle/feedback/SpineController.h"
#include "battle/map/MapManager.h"
#include "battle/match/Brennock.h"
#include "core/ui/UIManager.h"
#include "engine/ui/widgets/Button.h"
#include "screens/devices/DeviceItemUtil.h"
#include "screens/devices/rows/UpgradeDevicesItem.h"
#include "screens/match/UIGame.h"
#include "screens/widgets/UISpineController.h"
#include "towers/BaseTower.h"
#include "towers/TowerManager.h"

namespace game {
namespace {

constexpr Vec2 BuildHandOffset{0.6f, -0.6f};

constexpr std::string_view HandRig = "rigs/guide/hand.json";
const AnimationAsk ScreenHandClick{"HelpClick", HandRig, "the guide's hand over the screens plays as it points"};

// Null without a match, or while the match gives no room; the callers treat both alike and show no
// hand.
Handle<SceneObject> PlayerRoom() {
    const Handle<Brennock> match = Brennock::Instance();
    return match ? match->GetPlayerRoom() : nullptr;
}

// A hand on the map, pointing at that place.
void ShowMapHand(GuidePointer& hand, Vec2 at) {
    hand.Load(MapHandPath, [at](SceneObject& arrived) {
        arrived.SetPosition(at);
        arrived.Find("Tip")->Get<SpineController>()->PlayAnim(MapHandTeach, true, 1);
    });
}

// A hand over the screens, lying on what it points at.
void PointAt(SceneObject& hand, const SceneObject& target) {
    hand.SetParent(UIManager::Instance()->GetPanelParent(PanelRoot::Effect));
    hand.SetPosition(target.Position());
    hand.Get<UISpineController>()->PlayAnim(ScreenHandClick, true);
}

}  // namespace

const AnimationAsk MapHandTeach{"teach", HandRig, "the guide's hand on the map plays as it points"};

void NoviceGuide1::InitView(int) {
    if (const Handle<Brennock> match = Brennock::Instance()) match->ShowNoviceGuide();
}

void NoviceGuide1::ChangeState(NoviceGuideStep) {
    if (const Handle<Brennock> match = Brennock::Instance()) match->HideNoviceGuide();
}

void AirdropGuide::ChangeState(NoviceGuideStep) {
    const Handle<Brennock> match = Brennock::Instance();
    if (!match || hasCompleteGuide) return;
    match->PauseGame();
    // Set before the hand is asked for, so that Resume can end the pause even if the step is over
    // before the hand arrives.
    paused = true;
    hand.Load(ScreenHandPath, [this](SceneObject& arrived) {
        const Handle<UIGame> screen = UIManager::Instance()->GetViewInstance<UIGame>();
        // Looked up on arrival and not when the load starts, since the screen or the balloon may
        // have changed in between.
        const Handle<SceneObject> balloon = screen ? Handle<SceneObject>(&screen->m_balloonBtn->Object()) : nullptr;
        // With no balloon to tap, nothing would ever end the pause.
        if (!balloon || !balloon->IsActive()) {
            arrived.Destroy();
            return Resume();
        }
        PointAt(arrived, *balloon);
    });
}

void AirdropGuide::CompleteGuide() {
    // The flag is set before the pause ends, so a cue that comes afterwards cannot stop the match
    // again.
    BaseNoviceGuide::CompleteGuide();
    HideView();
}

void AirdropGuide::HideView() {
    Resume();
    hand.Remove();
}

void AirdropGuide::Destory() {
    BaseNoviceGuide::Destory();
    Resume();
    hand.Remove();
}

// Only a pause of its own: the match may have been stopped by someone else meanwhile.
void AirdropGuide::Resume() {
    // The flag is cleared as it is read, so HideView followed by Destory restarts the match only
    // once for a pause.
    if (!std::exchange(paused, false)) return;
    if (const Handle<Brennock> match = Brennock::Instance()) match->RestartGame();
}

void TowerUpgradeGuide::InitView(int) {
    if (!showHandView) return;
    const Handle<SceneObject> room = PlayerRoom();
    const Handle<BaseTower> tower = room ? TowerManager::Instance().GetTower(room, type) : nullptr;
    // Placed once, from where the tower stands now: a tower at (4, 3) with the offset (0.5, -0.8)
    // gets its hand at (4.5, 2.2).
    if (tower) ShowMapHand(hand, tower->Object().Position() + offset);
}

void TowerUpgradeGuide::Destory() {
    BaseNoviceGuide::Destory();
    hand.Remove();
}

void BuildTowerGuide::InitView(int) {
    if (!showHandView) return;
    const Handle<SceneObject> room = PlayerRoom();
    const Handle<MapManager> map = MapManager::Instance();
    if (!room || !map) return;
    const Vec2 cell = map->GetRecentlyToDoorCanBuild(room);
    // The marker lies on the cell itself and the hand beside it: for the cell (3, 2) the hand goes
    // to (3.6, 1.4).
    ShowMapHand(hand, cell + BuildHandOffset);
    marker.Load(DeviceItemUtil::SelectItemPath, [cell](SceneObject& arrived) { arrived.SetPosition(cell); });
}

void BuildTowerGuide::ChangeState(NoviceGuideStep stepType) {
    hand.Remove();
    // Load would replace the old hand by itself, but the marker has its own pointer and must be
    // taken away here.
    marker.Remove();
    if (!showHandView) return;
    // The cue picks the row: BuildGeneratorTower points at the generator's, and whatever else
    // arrives points at the gun's.
    const TowerType row =
        stepType == NoviceGuideStep::BuildGeneratorTower ? TowerType::GeneratorTower : TowerType::GunTower;
    hand.Load(ScreenHandPath, [row](SceneObject& arrived) {
        const auto& rows = DeviceItemUtil::PointerItemDic();
        const auto found = rows.find(row);
        // The row may be absent or gone by the time the hand arrives; the hand is then destroyed
        // instead of being left unplaced.
        if (found == rows.end() || !found->second) return arrived.Destroy();
        PointAt(arrived, *found->second->uiBtn);
    });
}

void BuildTowerGuide::HideView() {
    hand.Remove();
    marker.Remove();
}

void BuildTowerGuide::Destory() {
    BaseNoviceGuide::Destory();
    HideView();
}

}  // namespace game
