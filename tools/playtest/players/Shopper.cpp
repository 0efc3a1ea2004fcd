/*
 * Picks one purchase at a time: it lists what the room could raise or build, finds a wish for each
 * aim, and takes the aim whose weighted spending would be lowest after buying. A wish whose price
 * asks for a higher door or generator gives way to the step that leads there. Next reads the
 * running totals without changing them; they move only through Bought, so each purchase has to be
 * reported there before the next choice. While the wish cannot be paid, only offers without a coin
 * price are considered, which keeps the coins together.
 */
#include "playtest/players/Shopper.h"

#include "battle/boss/ZombieConTroller.h"
#include "battle/map/MapManager.h"
#include "battle/match/Brennock.h"
#include "data/DataManager.h"
#include "data/PlayerDataManager.h"
#include "screens/devices/DeviceItemUtil.h"
#include "towers/DoorTower.h"
#include "towers/TowerManager.h"

namespace playtest {
namespace {

enum Aim { Income, Door, Firepower };
using Offers = std::vector<Purchase>;
using enum TowerType;

// Indexed by Aim. Spending is divided by its share before the aims are compared, so 80 spent on
// the door weighs as much as 100 spent on income.
constexpr std::array Shares{1.0f, 0.8f, 1.0f};
constexpr float CoinsPerElectric = 4;
// The door should stand this many of the boss's blows.
constexpr int BlowsToStand = 18;
constexpr float DoorInDanger = 0.4f;
// Income is worth buying only while it can still earn this many times its price.
constexpr float WorthwhileReturn = 1.5f;
// Income that pays for itself within this many seconds comes before anything but a door in danger.
constexpr float QuickPayback = 25;

// The hundreds of the code choose the aim: 200 to 299 gives 2 - 1 = 1, Door. The result indexes
// Shares and spent, so only codes from 100 to 399 fit.
Aim AimOf(TowerType type) {
    return Aim(Code(type) / 100 - 1);
}

float Cost(const Purchase& offer) {
    return offer.price.Coins() + offer.price.Electric() * CoinsPerElectric;
}

// What a tower of that level yields a second, in coins or in harm; 0 for those that only help.
float Yield(TowerType type, int level) {
    const DataManager& data = DataManager::Instance();
    if (const auto* row = data.GetProductionByIDLevel(type, level)) {
        return row->Mining + row->ProductionElectric * CoinsPerElectric;
    }
    const auto* row = data.GetGunByLevel(type, level);
    // A GunTower counts one barrel up to level 4, two from level 5 and three from level 12, so the
    // step to level 5 gains a whole barrel on top of the added harm.
    const int barrels = type != GunTower ? 1 : 1 + (level >= 5) + (level >= 12);
    return row ? row->Harm * barrels : 0;
}

float Gain(const Purchase& offer) {
    return Yield(offer.type, offer.level) - Yield(offer.type, offer.level - 1);
}

Offers AllOffers(Handle<SceneObject> room) {
    Offers offers;
    const auto add = [&](TowerType type, Handle<BaseTower> tower, int level) {
        offers.push_back({type, tower, level, DataManager::Instance().GetLevelUpPay(type, level)});
    };
    for (const auto& tower : TowerManager::Instance().GetTowers(room)) {
        if (!DeviceItemUtil::ReachLevelLimit(tower->towerType, tower->level))
            add(tower->towerType, tower, tower->level + 1);
    }
    // Without a free cell only the upgrades gathered above remain.
    if (MapManager::Instance()->GetCanBuild(room).empty()) return offers;
    for (const TowerType type : AllTowerTypes) {
        if (!ComesWithTheRoom(type) && !DeviceItemUtil::ReachCountLimit(type)) add(type, nullptr, 1);
    }
    return offers;
}

// Takes the offers by value, so the erasing leaves the caller's list whole for the next search.
// The first of equal scores wins.
template <class Filter, class Score>
std::optional<Purchase> Best(Offers offers, Filter wanted, Score score) {
    std::erase_if(offers, std::not_fn(wanted));
    if (offers.empty()) return std::nullopt;
    return std::ranges::max(offers, {}, score);
}

float ValueForMoney(const Purchase& offer) {
    return Gain(offer) / Cost(offer);
}

auto OfType(TowerType type) {
    return [type](const Purchase& offer) { return offer.type == type; };
}

// The wish itself, or what has to come before it.
std::optional<Purchase> FirstStepTo(std::optional<Purchase> wish, const Offers& offers, Handle<SceneObject> room) {
    if (!wish) return std::nullopt;
    const auto highest = [&](TowerType type) { return TowerManager::Instance().HighestLevel(type, room); };
    const auto nextLevel = [&](TowerType type) {
        return FirstStepTo(Best(offers, OfType(type), &Purchase::level), offers, room);
    };
    // The step found may itself need a door or generator level, hence the recursion. If no offer
    // of that type is left, the result is empty and Next passes over this aim.
    if (wish->price.DoorLevel() > highest(DoorTower)) return nextLevel(DoorTower);
    if (wish->price.GeneratorLevel() > highest(GeneratorTower)) return nextLevel(GeneratorTower);

    const PlayerDataManager& purse = PlayerDataManager::Instance();
    // Coins suffice and only electricity is short, so a generator comes first. Its own coins are
    // not checked here, so Next may end up saving for it.
    if (purse.CheckCoinEnough(wish->price) && !purse.CheckElectEnough(wish->price)) {
        const auto ready = [](const Purchase& offer) {
            return offer.type == GeneratorTower && DeviceItemUtil::OtherDeviceLimit(offer.price).ok;
        };
        if (const auto generator = Best(offers, ready, ValueForMoney)) return generator;
    }
    return wish;
}

std::optional<Purchase> WishFor(Aim aim, const Offers& offers) {
    if (aim == Door) return Best(offers, OfType(DoorTower), &Purchase::level);
    const Brennock& match = *Brennock::Instance();
    const auto wanted = [&](const Purchase& offer) {
        if (AimOf(offer.type) != aim || offer.price.Coins() == 0 || Gain(offer) <= 0) return false;
        // Once the match runs, income must still pay off: a gain of 2 with 100 seconds left earns
        // 200, which justifies a cost of 120 (180 needed) but not 140 (210 needed).
        return aim != Income || !match.m_gameStart || Gain(offer) * match.remainTimes > Cost(offer) * WorthwhileReturn;
    };
    return Best(offers, wanted, ValueForMoney);
}

bool CanBuy(const Purchase& offer) {
    return DeviceItemUtil::CheckResourcesEnough(offer.price) && DeviceItemUtil::OtherDeviceLimit(offer.price).ok;
}

}  // namespace

std::optional<Purchase> Shopper::Next() const {
    const Brennock& match = *Brennock::Instance();
    const Handle<SceneObject> room = match.GetPlayerRoom();
    const auto door = TowerManager::Instance().GetTower<game::DoorTower>(room);
    if (!door) return std::nullopt;
    const Offers offers = AllOffers(room);

    const bool doorFirst =
        door->GetBloodProgress() < DoorInDanger || door->GetMaxBlood() < match.zombie->GetAttackPower() * BlowsToStand;
    std::optional<Purchase> wish;
    float leastSpent = std::numeric_limits<float>::max();
    for (const Aim aim : {Income, Door, Firepower}) {
        const auto step = FirstStepTo(WishFor(aim, offers), offers, room);
        if (!step) continue;
        // Compares totals as they would stand after buying: income at (300 + 100) / 1.0 = 400
        // loses to the door at (240 + 60) / 0.8 = 375.
        float wouldHaveSpent = (spent[aim] + Cost(*step)) / Shares[aim];
        if (aim == Income && Gain(*step) > 0 && Cost(*step) < Gain(*step) * QuickPayback) wouldHaveSpent = 0;
        // A badly hurt door gets -1, below even the 0 of quick income. A door that is merely too
        // weak for the boss has its figure halved, so quick income still goes ahead of it.
        if (aim == Door && doorFirst)
            wouldHaveSpent = door->GetBloodProgress() < DoorInDanger ? -1 : wouldHaveSpent / 2;
        if (wouldHaveSpent < leastSpent) {
            leastSpent = wouldHaveSpent;
            wish = step;
        }
    }
    if (wish && CanBuy(*wish)) return wish;

    // Electricity that the wish does not need goes into what electricity alone buys.
    const int spare = PlayerDataManager::Instance().Electric() - (wish ? wish->price.Electric() : 0);
    const auto extra = [&](const Purchase& offer) {
        return offer.price.Coins() == 0 && offer.price.Electric() <= spare && CanBuy(offer);
    };
    return Best(offers, extra, Cost);
}

void Shopper::Bought(const Purchase& purchase) {
    spent[AimOf(purchase.type)] += Cost(purchase);
}

}  // namespace playtest
