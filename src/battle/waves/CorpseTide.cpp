/*
 * Turns the match's countdown into elapsed seconds and releases the waves that are due. DOTiming
 * reads and sorts the rows and registers for the countdown; each post then passes through
 * CheckTiming to Valide, which warns or hands rows to the subscribers. DOClear undoes the
 * registration, and Reset returns the soldiers and drops the subscribers, so a new match has to
 * subscribe again.
 */
#include "battle/waves/CorpseTide.h"

#include "battle/characters/ZombieRules.h"
#include "battle/match/Brennock.h"
#include "battle/waves/CorpseTideManager.h"
#include "core/events/EventManager.h"
#include "data/DataManager.h"
#include "screens/match/popups/UIWarning.h"

namespace game {
namespace {

constexpr int WarningSeconds = 3;

}  // namespace

CorpseTide& CorpseTide::DOTiming() {
    const int mapId = Brennock::Instance()->curMapID;
    m_soldierDatas = DataManager::Instance().GetLevelEnemy(mapId);
    // Rows with lower ids are not soldiers and take no part in the waves.
    std::erase_if(m_soldierDatas,
                  [](const LevelEnemy::Row* row) { return row->EnemyId < ZombieRules::FirstSoldierId; });
    // A stable sort, so rows of the same second keep the table's order.
    std::ranges::stable_sort(m_soldierDatas, {}, [](const LevelEnemy::Row* row) { return row->Interval; });
    startTimeList.clear();
    // One entry for each row, so a second with three rows stands here three times until Valide
    // erases them together.
    for (const LevelEnemy::Row* row : m_soldierDatas) startTimeList.push_back(row->Interval);

    m_runloop = true;
    const LevelValue::Row* level = DataManager::Instance().GetLevelDuration(mapId);
    allTime = level ? level->Duration : 0;
    EventManager::Instance().RegisterEvent(GameEventType::Countdown, {this, &CorpseTide::CheckTiming});
    return *this;
}

CorpseTide& CorpseTide::OnSubscribe(OnCorpseTideUpdate callback) {
    m_corpseTideUpdate.Add(std::move(callback));
    return *this;
}

void CorpseTide::DOClear() {
    // Has to name the same owner and method as DOTiming did for the registration to be found.
    EventManager::Instance().UnRegisterEvent(GameEventType::Countdown, {this, &CorpseTide::CheckTiming});
    Reset();
}

void CorpseTide::Reset() {
    CorpseTideManager::Instance().RecycleAllZombieSolider();
    m_seconds = 0;
    // Stops StartTiming at its next check and makes CheckTiming ignore a late post.
    m_runloop = false;
    m_storedTriggers.clear();
    m_datas.clear();
    m_valideDatas.clear();
    m_corpseTideUpdate.Clear();
}

Routine CorpseTide::StartTiming() {
    while (m_runloop) {
        co_await Seconds(1);
        // Checked again because a reset may have come during the second's wait.
        if (!m_runloop) break;
        ++m_seconds;
        Valide();
    }
}

void CorpseTide::CheckTiming(const EventArgs& args) {
    // The post that ends the match may still reach this listener.
    if (!args.Is<int>(0) || !m_runloop) return;
    // The post carries the seconds left: with a duration of 300 and 240 left, 60 have passed. It
    // is worked out anew each time, so no error builds up.
    m_seconds = allTime - args.Int(0);
    Valide();
}

void CorpseTide::Valide() {
    if (startTimeList.empty()) return;
    const int next = startTimeList.front();
    // With the next wave at 60, the warning opens at second 57. The test for next > 0 keeps the
    // remainder from dividing by zero.
    if (next > 0 && (m_seconds + WarningSeconds) % next == 0) UIWarning::Show();

    m_valideDatas.clear();
    std::ranges::copy_if(m_soldierDatas, std::back_inserter(m_valideDatas),
                         [this](const LevelEnemy::Row* row) { return row->Interval == m_seconds; });
    if (m_valideDatas.empty()) return;
    // Removes every entry of this second, so the front becomes the next later wave.
    std::erase(startTimeList, m_seconds);
    // The subscribers get a reference to m_datas, which keeps these rows until the next wave or a
    // reset.
    m_datas = std::exchange(m_valideDatas, {});
    m_corpseTideUpdate(m_datas);
    m_storedTriggers.push_back(m_seconds);
}

}  // namespace game
