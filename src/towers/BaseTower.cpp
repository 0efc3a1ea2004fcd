/*
 * Holds what the towers share: level, blood, covered cells, ticking, pictures, the upgrade hint
 * and the pools of bullets and floating numbers. InitTower must come first, since it reads the
 * talents, fills the pool its kind needs, raises the level and subscribes to money events; LevelUp
 * then raises the level again, and OnDestroy ends the subscriptions. Effects reuse hidden pool
 * items and load another when all are showing. Pictures are fetched one level ahead, and money
 * events lead to MoneyUpdate, which shows or hides the hint.
 */
#include "towers/BaseTower.h"

#include "battle/feedback/CountItem.h"
#include "battle/feedback/ProductShowItem.h"
#include "battle/map/MapManager.h"
#include "battle/match/Brennock.h"
#include "battle/weapons/Bullet.h"
#include "core/assets/AssetManager.h"
#include "core/debug/TestingDebugManager.h"
#include "core/events/EventManager.h"
#include "core/startup/GameManager.h"
#include "core/time/TimeManager.h"
#include "data/DataManager.h"
#include "data/profile/TalentInfoManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "towers/TowerManager.h"
#include "towers/effects/TowerAnimController.h"

namespace game {

namespace {

constexpr int PooledEffects = 3;
constexpr std::size_t LargeTowerCells = 4;
constexpr float PulseScale = 0.8f;
constexpr float PulseSeconds = 0.3f;
// After each of these the user may be able, or no longer able, to buy a level.
constexpr GameEventType MoneyEvents[] = {GameEventType::CoinUpdate, GameEventType::ElectricUpdate,
                                         GameEventType::BuildingLevelUp};

// An inactive object counts as free, so hiding an item is what gives it back to the pool. Null
// means that every item is in use or the pool is empty.
template <class T>
Handle<T> FirstHidden(const std::vector<Handle<T>>& pool) {
    const auto found = std::ranges::find_if(pool, [](const auto& item) { return !item->Object().IsActiveSelf(); });
    return found == pool.end() ? nullptr : *found;
}

// Hides the new item, which marks it free for FirstHidden, and adds it to the pool. The result
// refers to the component itself, not to a slot in the vector, so it stays valid when the pool
// grows.
template <class T>
T& Adopt(SceneObject& item, Handle<SceneObject> parent, std::vector<Handle<T>>& pool) {
    item.SetParent(parent, Keep::Local);
    item.SetActive(false);
    return *pool.emplace_back(item.Get<T>());
}

}  // namespace

void BaseTower::InitTower(bool isElectric, Handle<SceneObject> flyPart) {
    // Must run before ResetBlood, which reads talentData for a door in the player's room.
    InitTalentData();
    if (towerFunctionype == TowerFunctionType::Attack && attackItems.empty()) {
        for (int i = 0; i < PooledEffects; ++i) LoadBullet(flyPart, {});
    }
    if (towerFunctionype == TowerFunctionType::Product && productItems.empty()) {
        for (int i = 0; i < PooledEffects; ++i) LoadProductItem(isElectric, {});
    }
    // ResetBlood and InitIcon depend on the new level: going from 0 to 1 takes the blood of level
    // 1 and fetches picture 2.
    ++level;
    ResetBlood();
    RegisterMoneyMonitor();
    InitIcon();
}

void BaseTower::InitTalentData() {
    talentData = TalentInfoManager::Instance().GetTalentAttr();
}

void BaseTower::LevelUp() {
    if (InPlayerRoom()) TowerAnimController::Instance().PlayLevelUpAnim(Object());
    // Raised before ResetBlood, which refills the blood to the new level's maximum, and before the
    // money event, so that MoneyUpdate judges the upgrade after this one.
    ++level;
    ChangeIcon();
    ResetBlood();
    PostMoneyEvent(GameEventType::BuildingLevelUp);
}

void BaseTower::OnDestroy() {
    ReturnPool();
    RemoveMoneyMonitor();
}

std::string BaseTower::RoomName() const {
    const Handle<SceneObject> room = GetRoom();
    return room ? room->name : "";
}

bool BaseTower::InPlayerRoom() const {
    const Handle<Brennock> match = Brennock::Instance();
    return match && GetRoom() && GetRoom() == match->GetPlayerRoom();
}

Pay BaseTower::GetLevelPay() const {
    return DataManager::Instance().GetLevelUpPay(towerType, level);
}

int BaseTower::GetMaxBlood() const {
    if (towerType != TowerType::DoorTower) return 0;
    // A door raised past the end of its table stays as strong as the last row.
    const Door::Row* row = nullptr;
    // With a table that ends at 10, level 12 tries 12, 11 and then 10.
    for (int listed = level; listed > 0 && !row; --listed) row = DataManager::Instance().GetDoorByLevel(listed);
    if (!row) return 0;
    if (!InPlayerRoom()) return row->Hp;
    // The talent is a percentage on top, rounded up: 50 on an Hp of 101 gives 151.5 and so 152.
    return static_cast<int>(std::ceil((talentData[TalentAttributeType::DoorBlood] / 100.0f + 1) * row->Hp));
}

void BaseTower::ResetBlood() {
    blood = GetMaxBlood();
}

void BaseTower::DecreaseBloodValue(int value) {
    blood = std::max(blood - value, 0.0f);
}

void BaseTower::AddBloodValue(float value) {
    blood = std::min<float>(blood + value, GetMaxBlood());
}

std::vector<Vec2> BaseTower::GetTowerPos() const {
    return towerPos.empty() ? std::vector{Position()} : towerPos;
}

bool BaseTower::Covers(Vec2 cell, float near) const {
    if (towerPos.empty()) return Distance(Position(), cell) < near;
    return std::ranges::any_of(towerPos, [&](Vec2 own) { return Distance(own, cell) < near; });
}

// Takes the cells of the room's floor nearest to the tower, at most four; a room with three gives
// three. Equal distances keep the floor's order because the sort is stable.
void BaseTower::RecentFor() {
    towerPos = MapManager::Instance()->GetRoomFloor(GetRoom());
    std::ranges::stable_sort(towerPos, {}, [this](Vec2 cell) { return Distance(cell, Position()); });
    towerPos.resize(std::min(towerPos.size(), LargeTowerCells));
}

// The tick clock.

void BaseTower::ResetTimes(int tick) {
    if (tick > 0) times = tick;
}

void BaseTower::StartTicking(Handler<int> onTick) {
    ResetTimes(TimeManager::Instance().RegistTimeEvent(keyName, std::move(onTick)));
}

void BaseTower::EverySecond(Callback<> action) {
    StartTicking({this, [this, action](int tick) {
                      if (IsDue(tick, TimeManager::TicksPerSecond)) action();
                  }});
}

void BaseTower::StopTicking() {
    if (const auto game = GameManager::Instance()) game->UnRegistUpdateEvent(keyName);
    TimeManager::Instance().UnRegistTimeEvent(keyName);
}

// Pictures.

void BaseTower::InitIcon() {
    if (!towerSR) towerSR = Object().Get<SpriteRenderer>();
    GetNextLevelIcon();
}

void BaseTower::GetNextLevelIcon() {
    LoadIcon(level + 1);
}

// Some kinds have no pictures, and none has one past its last level.
void BaseTower::LoadIcon(int iconLevel) {
    const auto picture = DataManager::Instance().GetSpritePath(towerType, iconLevel);
    if (!picture || !Sprite::Exists(picture->Name())) return;
    // Emptied before the request, so that SwapSprite waits for the new picture and does not show
    // the old one.
    nextLevelIcon = nullptr;
    nextIconLevel = iconLevel;
    AssetManager::GetSprite(*picture, {this, [this, iconLevel](Asset<Sprite> sprite) {
                                           // Requests can finish out of order; a picture that is
                                           // no longer the latest asked for is dropped.
                                           if (iconLevel == nextIconLevel) nextLevelIcon = std::move(sprite);
                                       }});
}

void BaseTower::ShowLevelSprite() {
    // A second level-up may overtake the picture of the first.
    swapping.Stop();
    // The picture is normally fetched ahead. If level 3 is reached while 2 is still the last one
    // requested, 3 is fetched now.
    if (nextIconLevel != level) LoadIcon(level);
    swapping = StartRoutine(this, SwapSprite());
}

Routine BaseTower::SwapSprite() {
    // Past the last picture LoadIcon changes nothing, so the wait ends at once and the tower
    // pulses with the one it has.
    co_await Until([this] { return nextLevelIcon != nullptr; });
    towerSR->sprite = nextLevelIcon;
    LevelScaleAnim();
    GetNextLevelIcon();
}

void BaseTower::LevelScaleAnim() {
    Object().SetLocalScale(PulseScale);
    Tweens::Scale(Object(), 1, PulseSeconds).Eased(Easing::OutElastic);
}

// The upgrade hint.

void BaseTower::RegisterMoneyMonitor() {
    for (const auto event : MoneyEvents) {
        // Subscribed under the room's name, which PostMoneyEvent addresses, so the room must be
        // known before InitTower runs.
        EventManager::Instance().RegisterEvent(event, RoomName(), {this, &BaseTower::MoneyUpdate});
    }
}

void BaseTower::PostMoneyEvent(GameEventType type, const EventArgs& args) {
    const auto debug = TestingDebugManager::Instance();
    const auto match = Brennock::Instance();
    const Handle<SceneObject> room = match ? match->GetPlayerRoom() : nullptr;
    // With the debug switch off, every hint hides.
    if (!room || (debug && !debug->checkShowUpgrade)) return EventManager::Instance().PostEvent(type, args);
    EventManager::Instance().PostEventTo(type, room->name, args);
}

void BaseTower::RemoveMoneyMonitor() {
    for (const auto event : MoneyEvents) {
        EventManager::Instance().UnRegisterEvent(event, {this, &BaseTower::MoneyUpdate});
    }
}

void BaseTower::MoneyUpdate() {
    if (const auto debug = TestingDebugManager::Instance(); debug && !debug->checkShowUpgrade) {
        return HideUpgradeAnimation();
    }
    // Until the player has a room, towers in every room go on to the price check.
    if (Brennock::Instance()->GetPlayerRoom() && !InPlayerRoom()) return;
    if (towerType == TowerType::RepairStationTower) return;

    const Pay pay = DataManager::Instance().GetLevelUpPay(towerType, level + 1);
    // No row means nothing is left to buy, so the hint hides; a free row, tested next, leaves it
    // as it was.
    if (pay.empty()) return HideUpgradeAnimation();
    if (pay.Coins() <= 0 && pay.Electric() <= 0) return;
    const auto& rules = TowerManager::Instance();
    const bool canBuy = rules.CheckPlayerData(pay) && rules.ValideUpgrade(pay) && !rules.IsMaxLevel(towerType, level);
    canBuy ? ShowUpgradeAnimation() : HideUpgradeAnimation();
}

// A tower without m_upgrade shows no hint; one that has it must have m_animation too.
void BaseTower::ShowUpgradeAnimation() {
    if (!m_upgrade) return;
    m_upgrade->SetActive(true);
    m_animation->Play();
}

void BaseTower::HideUpgradeAnimation() {
    if (!m_upgrade) return;
    m_upgrade->SetActive(false);
    m_animation->Stop();
}

// Floating numbers.

void BaseTower::LoadProductItem(bool isElectric, Callback<ProductShowItem&> onLoaded) {
    const auto arrive = [this, isElectric, onLoaded](SceneObject& object) {
        ProductShowItem& item = Adopt(object, Object(), productItems);
        item.Init(Position(), productnum, isElectric);
        onLoaded(item);
    };
    AssetManager::GetGameObjectAsync(CountItem::ProductItemPath, {this, arrive});
}

void BaseTower::ProductEffect(bool isElectric) {
    if (productItems.empty()) return;
    if (const auto item = FirstHidden(productItems)) return item->PlayOnce();
    // With three items showing, a fourth is loaded, joins the pool and plays on arrival.
    LoadProductItem(isElectric, {this, [](ProductShowItem& item) { item.PlayOnce(); }});
}

void BaseTower::RefreshProductItem() {
    for (const auto& item : productItems) item->ChangeText(productnum);
}

void BaseTower::StopAllProductEffect() {
    for (const auto& item : productItems) item->Object().SetActive(false);
}

// Bullets.

void BaseTower::LoadBullet(Handle<SceneObject> flyPart, OnGetBullet onLoaded) {
    const auto arrive = [this, flyPart, onLoaded](SceneObject& object) {
        onLoaded(Adopt(object, flyPart ? *flyPart : Object(), attackItems));
    };
    AssetManager::GetGameObjectAsync(AttackBulletPath, {this, arrive});
}

void BaseTower::AttackEffect(Handle<SceneObject> target, AttackObject attackObject, OnHit action,
                             Handle<SceneObject> flyPart, OnGetBullet onGetBullet) {
    if (attackItems.empty()) return;
    const auto launch = [=](Bullet& bullet) {
        // Tested here because loading takes time and the target may be gone when the bullet
        // arrives; the bullet then stays hidden in the pool for later use.
        if (!target) return;
        bullet.StartAttack(target, attackObject, action);
        onGetBullet(bullet);
    };
    if (const auto bullet = FirstHidden(attackItems)) return launch(*bullet);
    LoadBullet(flyPart, {this, launch});
}

void BaseTower::StopAllAttackEffect() {
    for (const auto& bullet : attackItems) bullet->StopAttack();
}

}  // namespace game
