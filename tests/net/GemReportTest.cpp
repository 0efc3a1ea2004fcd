/*
 * Sends gem reports to a loopback server and checks how they are signed, which replies count as
 * accepted, and how a report ends when the server fails or the game quits. RecordGem makes the
 * report; where a test wants the outcome it passes NoteResult, which adds true or false to results
 * while Wait runs. Tests that change time-outs or hook into the transfers do so after the restart,
 * on the HttpClient in use from then on.
 */
#include "core/time/TimeManager.h"
#include "engine/http/HttpClient.h"
#include "net/ServerTest.h"
#include "net/account/LoginManager.h"
#include "net/store/MyStoreManager.h"
#include "net/store/PayNetwork.h"

namespace game {
namespace {

using GemReportTest = ServerTest;
using PayAction = MyStoreManager::PayAction;
// The one path that gem reports go to.
constexpr const char* path = "/ostrak/user/assets/take";

TEST_F(GemReportTest, IsSignedInTheNameOfWhoeverIsLoggedInAtThatMoment) {
    server.On(path, Reply{"{}"});
    // user is the name inside the signed text, empty before a login, and userJson the same name in
    // the header, where it is null instead. data is the object as sent; sorted is the same object
    // with its names in alphabetical order, which is the form the signature covers.
    const auto expectReport = [&](const std::string& user, const std::string& userJson, const std::string& data,
                                  const std::string& sorted) {
        // Read before the step, since the report carries the time at which RecordGem was called.
        const int64_t stamp = TimeManager::Instance().TimeStamp();
        Step();
        const auto request = server.Requests().back();
        const std::string sign = crypto::Md5Hex(fmt::format("{}:{}:{}:{}:{}", clientId, secret, user, sorted, stamp));
        // Compared as text with an indent of two, so the layout counts as well as the values.
        EXPECT_EQ(
            request.body,
            JsonValue::parse(fmt::format(R"({{"data":{},"sign":"{}","timestamp":{}}})", data, sign, stamp)).dump(2));
        EXPECT_EQ(request.headers.at("requestVo"),
                  fmt::format(R"({{"userId":{},"clientKey":"{}"}})", userJson, clientId));
        EXPECT_FALSE(Logged(sign) || Logged(secret));
    };

    MyStoreManager::Instance().RecordGem(PayAction::Ad, "", 5);
    expectReport("", "null", R"({"action":"ad","rewardCode":"diamond","amount":5})",
                 R"({"action":"ad","amount":5,"rewardCode":"diamond"})");

    // The name is looked up for each report, so setting it here changes the next one without a new
    // login.
    LoginManager::Instance().UnionId = "union";
    MyStoreManager::Instance().RecordGem(PayAction::Talent, "12", -30);
    expectReport("union", R"("union")", R"({"action":"talent","rewardCode":"diamond","amount":-30,"itemUid":"12"})",
                 R"({"action":"talent","amount":-30,"itemUid":"12","rewardCode":"diamond"})");

    // A value without a name gives an empty action, and the report is still sent. The empty item
    // leaves itemUid out altogether.
    MyStoreManager::Instance().RecordGem(PayAction(9), "", 1);
    expectReport("union", R"("union")", R"({"action":"","rewardCode":"diamond","amount":1})",
                 R"({"action":"","amount":1,"rewardCode":"diamond"})");
}

TEST_F(GemReportTest, IsSentOnceAndAcceptedOnlyWithCodeZero) {
    // A missing code counts as 0, so {} is accepted, but a code of another type is refused.
    // 4294967296 is 2 to the power 32 and would become 0 if it were cut to 32 bits, so it has to
    // be refused by its range. Status 500 refuses a body that would pass otherwise.
    const std::pair<Reply, bool> cases[] = {
        {{R"({"code":0,"msg":"ok","data":[1]})"}, true},
        {{"{}"}, true},
        {{R"({"code":1001})"}, false},
        {{""}, false},
        {{"null"}, false},
        {{"[]"}, false},
        {{"<html>"}, false},
        {{R"({"code":"0"})"}, false},
        {{R"({"code":null})"}, false},
        {{R"({"code":4294967296})"}, false},
        {{"{}", 500}, false},
    };
    for (const auto& [reply, accepted] : cases) {
        server.On(path, reply);
        MyStoreManager::Instance().RecordGem(PayAction::Play, "1", 10, NoteResult());
        Wait(10);
        // Emptying results for the next case also shows that the callback ran exactly once in this
        // one.
        EXPECT_THAT(std::exchange(results, {}), ElementsAre(accepted)) << reply.body;
    }
    // One request for each case, so a refused report is not sent again.
    EXPECT_EQ(Paths().size(), std::size(cases));
    // A refusal for what the body says is not logged as an error; the single one comes from status
    // 500.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(GemReportTest, EndsFalseOnceWhenTheServerHangsOrIsDown) {
    server.On(path, Reply::Hang());
    for (const std::string& url : {server.Url(), std::string(LoopbackServer::deadUrl)}) {
        RestartAgainst(url);
        // The limit has to lie well inside the wait below, or the hanging request would still be
        // open when results is read.
        Service<HttpClient>().SetTimeOuts({.transfer = std::chrono::milliseconds(200)});
        MyStoreManager::Instance().RecordGem(PayAction::Play, "1", 10, NoteResult());
        Wait(10);
    }
    EXPECT_THAT(results, ElementsAre(false, false));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("TimedOut---"),
                                          "==POST==Error:\t HTTPRequest:Error---HTTPResponse:-----"));
}

TEST_F(GemReportTest, OneMadeAsTheGameQuitsIsGivenAMomentToArrive) {
    using Clock = std::chrono::steady_clock;
    // 300 ms is longer than a query may hold up quitting, 250 ms, and well within the second a
    // report gets.
    const auto slowly = [](const LoopbackServer::Request&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return Reply{"{}"};
    };
    struct Case {
        const char* server;
        std::function<Reply(const LoopbackServer::Request&)> reply;
        bool report;
        TransferState end;
        Clock::duration longestQuit;
    };
    // On the slow server the report finishes and the query is cut off. On the hanging one even a
    // report is given up, within three seconds.
    const Case cases[] = {
        {"slow", slowly, true, TransferState::Finished, std::chrono::seconds(1)},
        // Any other request is cut off at once.
        {"slow", slowly, false, TransferState::Aborted, std::chrono::milliseconds(250)},
        {"hanging", [](auto&) { return Reply::Hang(); }, true, TransferState::Aborted, std::chrono::seconds(3)},
    };
    for (const auto& [kind, reply, report, end, longestQuit] : cases) {
        SCOPED_TRACE(fmt::format("{} server, {}", kind, report ? "report" : "query"));
        RestartAgainst(server.Url());
        server.On(path, reply);
        server.On("/ostrak/common/queryCasInfo", reply);
        // Shared, because the hook stays on the client after this turn of the loop, and atomic, so
        // that it may be written from another thread.
        auto last = std::make_shared<std::atomic<TransferState>>(TransferState::Initial);
        Service<HttpClient>().SetStateHook([last](const HttpTransferRef&, TransferState state) { *last = state; });
        if (report) {
            MyStoreManager::Instance().RecordGem(PayAction::Play, "1", 10);
        } else {
            PayNetwork::QueryCasInfo("open", {WholeRun(), [](const std::string&) {}});
        }
        // Only Stop is timed, so the figure is how long quitting itself holds the player up.
        const auto quitting = Clock::now();
        Stop();
        EXPECT_LT(Clock::now() - quitting, longestQuit);
        // Compared by name so that a failure prints the states as words.
        EXPECT_STREQ(NameOf(*last), NameOf(end));
    }
}

}  // namespace

}  // namespace game
