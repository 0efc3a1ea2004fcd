/*
 * Runs the login chain of LoginManager, which asks /api/rt, /login/third and /api/user_info in
 * turn, and checks the bytes sent, the timing of the retries and the one result at the end.
 * AnswerWell scripts a good reply for each path, and a test then spoils the step it is about.
 * NoteResult puts the final outcome into results, while each failed attempt leaves an error that
 * TakeErrors hands over and clears.
 */
#include "engine/bridge/Bridge.h"
#include "engine/bridge/Device.h"
#include "engine/http/HttpClient.h"
#include "game_support/RecordingPlugin.h"
#include "net/ServerTest.h"
#include "net/account/LoginManager.h"
#include "net/account/NetWorkUtil.h"
#include "net/account/Replies.h"
#include "net/store/MyStoreManager.h"

namespace game {
namespace {

class LoginTest : public ServerTest {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the zone is in place by then.
    // tzset makes the C library take up the changed variable.
    LoginTest() {
        setenv("TZ", "UTC-8", 1);  // eight hours ahead
        tzset();
        AnswerWell();
    }

    void AnswerWell() {
        // The 500 inside the body does not stop this chain, which goes on as long as the token is
        // there.
        server.On("/api/rt", Reply{R"({"code":500,"data":{"requestToken":"TOKEN-R"}})"});
        server.On("/login/third", Reply{R"({"access_token":"TOKEN-A","refresh_token":"TOKEN-F","openid":"open"})"});
        server.On("/api/user_info", Reply{R"({"data":{"unionid":"union"}})"});
    }
};

TEST_F(LoginTest, SendsItsThreeRequestsByteForByteAndLogsNoSecret) {
    LoginManager::Instance().InitLoginAction(NoteResult());
    Step(3);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(LoginManager::Instance().UnionId, "union");

    // 1700028801 is 1700000001 plus 28,800 seconds, so the stamp includes the eight hours of the
    // zone set above.
    const std::string sign = crypto::Md5Hex(fmt::format("{}_{}_androidDevice_1700028801", clientId, secret));
    // Worked out from the token in the first reply, so the second request depends on the first.
    const std::string code = ExpectedLoginCode("TOKEN-R", Device::UniqueId());
    const auto requests = server.Requests();
    ASSERT_THAT(Paths(), ElementsAre("/api/rt", "/login/third", "/api/user_info"));
    EXPECT_EQ(requests[0].headers.at("Content-Type"), "application/json; charset=UTF-8");
    // The whole text is compared, so the order of the members counts, and so does the timestamp
    // being a text.
    EXPECT_EQ(requests[0].body,
              fmt::format(R"({{"clientId":"{}","action":"androidDevice","timestamp":"1700028801","sign":"{}"}})",
                          clientId, sign));
    EXPECT_EQ(
        requests[1].body,
        fmt::format(
            R"({{"client_id":"{}","provider":"androidDevice","code":"{}","scope":"userinfo_full","deviceId":"{}"}})",
            clientId, code, Device::UniqueId()));
    EXPECT_EQ(requests[2].body, R"({"access_token":"TOKEN-A","openid":"open"})");

    // The reply breaks off inside a token. The error must be logged without quoting the reply or
    // the values sent.
    server.On("/other", Reply{R"({"access_token":"TOKEN-cut)"});
    NetWorkUtil::DoPost11<LoginData>(server.Url("/other"), {{"sign", sign}, {"code", code}}, {});
    Step();
    EXPECT_EQ(TakeErrors().size(), 1u);
    // The tokens in the scripted replies all begin with TOKEN-, so one search covers them.
    for (const std::string& hidden : std::vector<std::string>{"TOKEN-", sign, code, codeKey})
        EXPECT_FALSE(Logged(hidden)) << hidden;
}

TEST_F(LoginTest, TriesFourTimesThreeSecondsApartWhateverIsWrong) {
    // The number is how many requests one attempt makes: the chain stops at the step that fails,
    // so a fault in /login/third costs two. The 100,000 open brackets check that very deep nesting
    // ends as an ordinary failure.
    const std::tuple<std::string, Reply, size_t> faults[] = {
        {"/api/rt", Reply::Status(500), 1},
        {"/api/rt", {"<html>"}, 1},
        {"/api/rt", {R"({"data":{"requestToken":7}})"}, 1},
        {"/api/rt", {std::string(100000, '[')}, 1},
        {"/login/third", {R"({"openid":"open","access_token":""})"}, 2},
        {"/api/user_info", {R"({"code":0})"}, 3},
    };
    for (const auto& [path, reply, requestsAnAttempt] : faults) {
        SCOPED_TRACE(reply.body.substr(0, 40));
        Restart();
        AnswerWell();
        server.On(path, reply);
        // The retries have to come even while scaled game time stands still.
        Time::SetScale(0);
        // The server's list of requests outlives a restart, so each case counts from here.
        const size_t before = Paths().size();
        LoginManager::Instance().InitLoginAction(NoteResult());
        // Just short of the first retry at 3 seconds.
        Wait(2.9f);
        EXPECT_EQ(Paths().size() - before, requestsAnAttempt);
        // Now at 8.9 seconds: the tries at 3 and 6 are over and the fourth, due at 9, is not, so
        // there is no result yet.
        Wait(6);
        EXPECT_THAT(results, IsEmpty());
        // Long enough for a fifth try to show up in the count, if there were one.
        Wait(10);
        EXPECT_EQ(Paths().size() - before, 4 * requestsAnAttempt);
        EXPECT_THAT(std::exchange(results, {}), ElementsAre(false));
        TakeErrors();
    }
}

TEST_F(LoginTest, ADownOrSilentServerStillGetsFourTriesAndQuittingWaitsForNone) {
    server.On("/api/rt", Reply::Hang());
    for (const std::string& url : {server.Url(), std::string(LoopbackServer::deadUrl)}) {
        SCOPED_TRACE(url);
        RestartAgainst(url);
        Service<HttpClient>().SetTimeOuts({.transfer = std::chrono::milliseconds(200)});
        Time::SetScale(0);
        LoginManager::Instance().InitLoginAction(NoteResult());
        Wait(2.9f);
        EXPECT_EQ(TakeErrors().size(), 1u);
        // 8.8 seconds take in the second and third tries but not the fourth, which starts at 9 at
        // the earliest and has failed by 10.8.
        Wait(5.9f);
        EXPECT_EQ(TakeErrors().size(), 2u);
        EXPECT_THAT(results, IsEmpty());
        Wait(2);
        EXPECT_EQ(TakeErrors().size(), 1u);
        EXPECT_THAT(std::exchange(results, {}), ElementsAre(false));
    }

    RestartAgainst(server.Url());
    server.On("/ostrak/user/assets/take", Reply::Hang());
    // With a limit of an hour, only Stop can end the two open requests.
    Service<HttpClient>().SetTimeOuts({.transfer = std::chrono::hours(1)});
    const size_t before = Paths().size();
    LoginManager::Instance().InitLoginAction(NoteResult());
    MyStoreManager::Instance().RecordGem(MyStoreManager::PayAction::Play, "1", 10, NoteResult());
    // Both requests must have reached the server, or Stop would not meet them under way.
    ASSERT_TRUE(server.AwaitRequests(before + 2));
    Stop();
    EXPECT_THAT(results, IsEmpty());
}

// The device's tools are first reached inside the completion of the request token.
TEST_F(LoginTest, ADeviceWhoseToolsFailEndsEveryAttemptAsAFailure) {
    RecordingPlugin plugin;
    // The answer is a text where an activity is expected, so the code for /login/third cannot be
    // made. That request is never sent, and each of the four tries ends after /api/rt.
    plugin.answers = {{"currentActivity", std::string("not an activity")}};
    Bridge::Register(plugin.Object(Bridge::PlayerClass));
    Time::SetScale(0);
    LoginManager::Instance().InitLoginAction(NoteResult());
    Wait(12);
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_THAT(Paths(), testing::Each("/api/rt"));
    const auto errors = TakeErrors();
    EXPECT_EQ(errors.size(), 4u);
    EXPECT_THAT(errors, testing::Each(testing::StartsWith("/login/third cannot be sent: ")));
}

TEST_F(LoginTest, ARetryMaySucceed) {
    // The replies are given in turn: the first attempt fails at its last request and the second
    // goes through. The failed one is logged but not reported, so results holds a single true.
    server.OnEach("/api/user_info", {Reply::Status(503), {R"({"data":{"unionid":"union"}})"}});
    LoginManager::Instance().InitLoginAction(NoteResult());
    Wait(10);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("==POST==Error:\t HTTPRequest:Finished---HTTPResponse:503-----Service Unavailable"));
}

}  // namespace

}  // namespace game
