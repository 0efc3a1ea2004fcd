#pragma once

#include "core/sound/SoundManager.h"
#include "core/ui/UIManager.h"
#include "data/PlayerDataManager.h"
#include "game_support/EventLog.h"
#include "game_support/MatchTest.h"
#include "playtest/Sight.h"
#include "screens/match/UIGame.h"

namespace game {

class MatchScreenTest : public MatchTest {
protected:
    template <class T>
    static Handle<T> Showing() {
        return UIManager::Instance()->GetViewInstance<T>();
    }
    static UIGame& Screen() { return *Showing<UIGame>(); }
    static PlayerDataManager& Purse() { return PlayerDataManager::Instance(); }
    static void Post(GameEventType type, const EventArgs& args) { EventManager::Instance().PostEvent(type, args); }
    static std::string TextOf(const std::string& name) { return playtest::TextOf(name).value_or("(not shown)"); }
    static bool HeartBeats() { return SoundManager::Instance()->PlayingCount(1010) > 0; }

    // Loses the match, and clears the result away so that another can be loaded.
    void EndMatch() {
        Match().GameOver(false);
        Wait(1);
        UIManager::Instance()->HideAll();
    }
    // The plug-in's thread starts the video; where the driver does not wait for other threads it needs real time.
    void WatchVideoToItsEnd() {
        (void)WaitUntilInRealTime([] { return !playtest::FindAll("HouseVideo").empty(); });
        driver->Until("HouseVideo");
        driver->UntilGone("HouseVideo");
    }
};

}  // namespace game
