#pragma once

#include <thread>

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/ui/UIManager.h"
#include "data/profile/MapInfoManager.h"
#include "data/profile/PlayerInfoManager.h"
#include "data/profile/TalentInfoManager.h"
#include "game_support/MatchTest.h"
#include "screens/menu/dialogs/UILevelUpgrade.h"
#include "sdk/ads/AdRewardVideo.h"
#include "support/LoopbackServer.h"

namespace game {

using testing::ElementsAre;
using testing::IsEmpty;
using Reply = LoopbackServer::Reply;

// The real game on a profile past the guide, whose gem reports go to a server of the test's own; it accepts them
// unless told otherwise. Logins still go to the game's local service.
class MenuTest : public MatchTest {
protected:
    static constexpr const char* ReportPath = "/ostrak/user/assets/take";

    // One gem report as the server received it.
    struct Report {
        std::string action, item;
        int amount = 0;
        bool operator==(const Report&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Report& report) {
            return out << report.action << " " << report.item << " " << report.amount;
        }
    };

    void SetUp() override {
        server.On(ReportPath, Reply{R"({"code":0})"});
        server.On("/ostrak/common/queryCasInfo", Reply{R"({"code":0,"data":{}})"});
        ReportTo(server.Url());
    }

    // Restarts with the reports going there, on the same profile.
    void ReportTo(const std::string& url) {
        OverrideSettings(nlohmann::json{{"business_url", url}}.dump());
        Restart();
        Play("prepare 1");
    }

    std::vector<Report> Reports() const {
        std::vector<Report> reports;
        for (const auto& request : server.Requests()) {
            if (request.path != ReportPath) continue;
            const auto data = nlohmann::json::parse(request.body).at("data");
            reports.push_back({data.at("action"), data.value("itemUid", ""), data.at("amount")});
        }
        return reports;
    }

    // The reports after the first `before`, once `count` of them have come in. The server may note them a moment
    // after the game has had its answer.
    std::vector<Report> ReportsSince(size_t before, size_t count) {
        EXPECT_TRUE(WaitUntil([&] { return Reports().size() >= before + count; }));
        const std::vector<Report> all = Reports();
        return {all.begin() + std::min(before, all.size()), all.end()};
    }

    // Sent or not: the network stops at once when the game quits, taking a report that was just made with it.
    bool ReportMade(const Report& report) {
        return Logged(fmt::format(R"({{"action":"{}","rewardCode":"diamond","amount":{}{}}})", report.action,
                                  report.amount,
                                  report.item.empty() ? "" : fmt::format(R"(,"itemUid":"{}")", report.item)));
    }

    template <class T>
    static Handle<T> Showing() {
        return UIManager::Instance()->GetViewInstance<T>();
    }
    static int Gems() { return PlayerInfoManager::Instance().Player().Gem; }
    static int Level() { return PlayerInfoManager::Instance().Player().playerLevel; }
    static std::string TextOf(const std::string& name) { return playtest::TextOf(name).value_or("(not shown)"); }
    static bool IsShown(const std::string& name) { return playtest::IsShown(name); }

    // From the map page into a match on the map it shows, by taps; the match has begun, with the user in a room.
    void EnterMatch() {
        Play("until UIMain\ntap UIMain/Start\nuntil UIGameMatching");
        BeginMatch();
    }
    // From the matching screen.
    void BeginMatch(const std::string& script = "tap UIGameMatching/Start\nuntil UIGame") {
        Match().ReadyTime = 2;
        Play(script);
        EnterRoom();
        WaitForStart();
    }
    // Ends the running match and takes its rewards back to the menu, through the level-up dialog if one comes.
    // Gives the level reward that dialog showed, or 0.
    int EndMatchAndCollect(bool win) {
        Match().GameOver(win);
        return Collect();
    }
    int Collect() {
        Play("until UIGameOver\ntap UIGameOver/Receive\nuntil UIMain\nwait 0.5");
        int reward = 0;
        if (Showing<UILevelUpgrade>()) {
            reward = Amount(TextOf("UILevelUpgrade/Reward"));
            Play("tap UILevelUpgrade/Close");
        }
        Wait(3);
        return reward;
    }
    // The number in a text such as "x 20".
    static int Amount(const std::string& text) {
        const size_t digits = text.find_first_of("0123456789");
        return digits == std::string::npos ? -1 : std::stoi(text.substr(digits));
    }
    // While the driver does not wait for other threads, its frames could outrun the plug-in's thread, which loads the
    // next video and starts the one asked for, so these give that thread real time.
    void TapVideoWhenReady(const std::string& button) {
        (void)WaitUntilInRealTime([] { return AdRewardVideo::Instance().IsAdAvailable(); });
        driver->Tap(button);
    }
    void WatchVideoToItsEnd() {
        (void)WaitUntilInRealTime([] { return !playtest::FindAll("HouseVideo").empty(); });
        driver->Until("HouseVideo");
        driver->UntilGone("HouseVideo");
    }

    LoopbackServer server;
};

}  // namespace game
