#pragma once

#include "battle/map/MapBackGround.h"
#include "core/events/EventArgs.h"
#include "data/tables/Tables.h"

namespace game {
namespace CorpseTideModule {

// The wave timer. It follows the match's countdown, opens the warning shortly before each wave, and at the wave's
// second hands its rows to the subscribers.
class CorpseTide : public Tracked {
public:
    using Wave = std::vector<const LevelEnemy::Row*>;
    using OnCorpseTideUpdate = Callback<const Wave&>;

    // Reads the waves of the current map and starts to listen.
    CorpseTide& DOTiming();
    CorpseTide& OnSubscribe(OnCorpseTideUpdate callback);
    // Removes the subscriptions of that callback's owner.
    void Unsubscribe(const OnCorpseTideUpdate& callback) { m_corpseTideUpdate.Remove(callback.GetOwner()); }
    // Stops listening, and resets.
    void DOClear();
    // Sends every soldier back to its pool and drops the subscriptions.
    void Reset();

    void SetSoliderBirthPos(std::vector<SoliderBirthPos> groups) { m_birthPoses = std::move(groups); }
    const std::vector<SoliderBirthPos>& GetBirthPoses() const { return m_birthPoses; }

    // Counts the seconds by itself, where there is no countdown.
    Routine StartTiming();
    // Takes the seconds left.
    void CheckTiming(const EventArgs& args);

private:
    void Valide();

    Signal<const Wave&> m_corpseTideUpdate;
    int m_seconds = 0;
    bool m_runloop = false;
    std::vector<SoliderBirthPos> m_birthPoses;
    Wave m_valideDatas;
    Wave m_datas;
    std::vector<int> m_storedTriggers;
    std::vector<int> startTimeList;  // The seconds of the waves to come, ascending.
    int allTime = 0;
    Wave m_soldierDatas;
};

}  // namespace CorpseTideModule

using CorpseTideModule::CorpseTide;

}  // namespace game
