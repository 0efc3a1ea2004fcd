#pragma once

#include <string>
#include <vector>

#include "battle/characters/CharacterKinds.h"
#include "core/Handler.h"
#include "core/Prelude.h"
#include "core/events/EventArgs.h"
#include "core/events/GameEventType.h"
#include "data/Pay.h"
#include "data/TowerType.h"
#include "data/profile/TalentInfo.h"

namespace engine {
class ClipPlayer;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Bullet;
class ProductShowItem;
class SpineController;

// Product towers get floating numbers and Attack towers bullets; the other roles change nothing.
enum class TowerFunctionType { Product = 0, Attack = 1, Defence = 2, Zombie = 3, Additional = 4 };

// What every tower has: a level and its picture, blood, the cells it covers, a hint that shows while the user can
// afford its next level, a place on the tick clock, and small pools of floating numbers and homing bullets.
// A tower is a child of its room's object.
class BaseTower : public Component {
public:
    using OnHit = Callback<AttackObject, Handle<SceneObject>>;
    using OnGetBullet = Callback<Bullet&>;

    // Posts a change of the user's coins or electricity, or a level-up, to those who may care. The hints listen under
    // their rooms' names: while the user has a room, the other rooms' hints take no notice, so they are not told.
    static void PostMoneyEvent(GameEventType type, const EventArgs& args = {});
    // Whether the tower stands on that cell, within `near`.
    bool Covers(Vec2 cell, float near) const;

    // Whoever has put the tower in its room calls this. A digging tower is set up together with its door instead.
    virtual void Init() {}
    // The set-up that the kinds share. Bullets start from `flyPart` when there is one.
    virtual void InitTower(bool isElectric, Handle<SceneObject> flyPart);
    // Checks and takes no price: the caller pays first.
    virtual void LevelUp();
    // Gives up the kind's registrations and effects. Destruction does so too.
    virtual void ReturnPool() {}
    void InitIcon();
    void InitTalentData();

    Handle<SceneObject> GetRoom() const { return Object().Parent(); }
    // Empty outside a room.
    std::string RoomName() const;
    bool InPlayerRoom() const;
    int GetLevel() const { return level; }
    Pay GetLevelPay() const;

    // Only doors have any.
    int GetMaxBlood() const;
    float GetBlood() const { return blood; }
    void ResetBlood();
    void DecreaseBloodValue(int value);
    void AddBloodValue(float value);

    void SetProductNum(int number) { productnum = number; }
    int GetProductNum() const { return productnum; }
    void ProductEffect(bool isElectric);
    void RefreshProductItem();
    void StopAllProductEffect();

    void AttackEffect(Handle<SceneObject> target, AttackObject attackObject, OnHit action,
                      Handle<SceneObject> flyPart = nullptr, OnGetBullet onGetBullet = {});
    // The bullets in flight vanish without hitting.
    void StopAllAttackEffect();

    // The centres of the cells that it covers: where it stands now, unless RecentFor has chosen them.
    std::vector<Vec2> GetTowerPos() const;
    // Covers the four floor cells nearest to it.
    void RecentFor();

    void ResetTimes(int tick);

    Handle<SceneObject> m_upgrade;
    Handle<ClipPlayer> m_animation;
    TowerFunctionType towerFunctionype = TowerFunctionType::Additional;
    TowerType towerType = TowerType::DigTower;
    std::vector<Handle<ProductShowItem>> productItems;
    std::vector<Handle<Bullet>> attackItems;
    std::string AttackBulletPath = "Assets/Asset/GameComn/Prefab/AttackItem.prefab";
    int level = 0;
    float blood = 0;
    int productnum = 0;
    std::vector<Vec2> towerPos;
    Handle<SpriteRenderer> towerSR;
    Asset<Sprite> nextLevelIcon;
    Handle<SpineController> spineController;
    TalentSums talentData;  // as they were when the tower was set up
    std::string keyName;    // its name on the tick clock and among the per-frame callbacks
    int times = 0;          // the tick at which it last joined the clock

protected:
    void OnDestroy() override;

    void StartTicking(Handler<int> onTick);
    // The first call comes a second from now.
    void EverySecond(Callback<> action);
    bool IsDue(int tick, int period) const { return (tick - times) % period == 0; }
    // Removes what is registered under keyName.
    void StopTicking();

    // Shows the picture of the level just reached.
    virtual void ChangeIcon() {}
    // Two means to that end: exchanges the picture of towerSR once it has loaded, and bounces the tower.
    void ShowLevelSprite();
    void LevelScaleAnim();

private:
    void RegisterMoneyMonitor();
    void RemoveMoneyMonitor();
    void MoneyUpdate();
    void ShowUpgradeAnimation();
    void HideUpgradeAnimation();
    void GetNextLevelIcon();
    void LoadIcon(int iconLevel);
    Routine SwapSprite();
    void LoadProductItem(bool isElectric, Callback<ProductShowItem&> onLoaded);
    void LoadBullet(Handle<SceneObject> flyPart, OnGetBullet onLoaded);

    int nextIconLevel = 0;
    RoutineHandle swapping;
};

}  // namespace game
