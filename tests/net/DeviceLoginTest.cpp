/*
 * Logs in against a test server and checks both sides of the exchange: what the account holds
 * afterwards, and the exact bodies the server received. A login takes three requests, for a
 * request token, an access token and the user's data, and each later one uses what an earlier
 * reply brought. The second test spoils one reply at a time and expects the login to end in a
 * single failure.
 */
#include "engine/bridge/Device.h"
#include "engine/http/HttpClient.h"
#include "engine/system/Preferences.h"
#include "net/GameServerTest.h"

namespace game {
namespace {

using DeviceLoginTest = GameServerTest;

TEST_F(DeviceLoginTest, RunsEndToEndAndStoresTheUser) {
    AccountManager& account = AccountManager::Instance();
    EXPECT_EQ(account.GetLevel(), -1);
    EXPECT_EQ(account.GetUserProgressInt(), 0);
    // The joined text is empty only if both parts are.
    EXPECT_EQ(account.accessToken() + account.GetUserID(), "");
    account.ChangeAccount();
    EXPECT_TRUE(Application::Controls().quitRequested);

    LogIn();
    // Exactly one result: a callback that ran twice would fail here too.
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(account.GetLevel(), 3);
    EXPECT_EQ(account.GetVistorId(), "v1");
    EXPECT_TRUE(account.tutorial());
    EXPECT_EQ(Preferences::GetString("UserID"), "u1");

    // Doubled braces are literal in fmt, so the hashed text has the form
    // {id}_{secret}_{androidDevice}_{1700000000600}, with braces around each part.
    const std::string sign =
        crypto::Md5Hex(fmt::format("{{{}}}_{{{}}}_{{androidDevice}}_{{1700000000600}}", clientId, secret));
    const std::string code = ExpectedLoginCode("TOKEN-R", Device::UniqueId() + "7101zv9");
    const auto requests = server.Requests();
    // An assertion rather than an expectation, as the lines below index all three requests.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].body,
              fmt::format("clientId={}&action=androidDevice&timestamp=1700000000600&sign={}", clientId, sign));
    EXPECT_EQ(
        requests[1].body,
        HttpRequest::PostForm(
            "", {{"clientId", clientId}, {"provider", "androidDevice"}, {"code", code}, {"scope", "userinfo_full"}})
            .body);
    // The sign is the one from the first request, made over the time ending in 600, although this
    // body's own timestamp ends in 633.
    EXPECT_EQ(requests[2].body,
              fmt::format(
                  R"({{"clientKey":"{}","versionName":"0.2.0","versionCode":3,"openId":"open","accessToken":"TOKEN-A",)"
                  R"("timestamp":1700000000633,"clientType":"Android","sign":"{}"}})",
                  clientId, sign));
    // The prefix covers both the request token and the access token.
    EXPECT_FALSE(Logged("TOKEN-") || Logged(sign));
}

TEST_F(DeviceLoginTest, EveryBadReplyEndsItThroughTheFailureCallback) {
    // Each entry replaces the reply of one path. The faults range from a failed status and a body
    // that is not JSON to an error code and missing members. The third carries a usable token
    // beside code "7", so a reader that looked only for the token would miss the failure.
    const std::pair<std::string, Reply> faults[] = {
        {"/api/rt", Reply::Status(500)},
        {"/api/rt", {"<html>"}},
        {"/api/rt", {R"({"code":"7","data":{"requestToken":"TOKEN-R"}})"}},
        {"/api/rt", {R"({"code":"0"})"}},
        {"/login/third", {R"({"code":7})"}},
        {"/login/third", {R"({"code":"0"})"}},
        {"/login/third", {R"({"access_token":"TOKEN-A"})"}},
        {"/user/v1/info", {R"({"code":0,"data":{}})"}},
        {"/user/v1/info", {R"({"code":200002})"}},
        {"/user/v1/info", {R"({"code":123})"}},
        {"/user/v1/info", {"<html>"}},
        // Too long to be escaped into the next step's form, were it read.
        {"/api/rt", {R"({"code":0,"data":{"requestToken":")" + std::string(20 << 20, 'T') + R"("}})"}},
    };
    for (const auto& [path, reply] : faults) {
        Restart();
        server.On(path, reply);
        LogIn();
        // Taking the results out leaves the list empty for the next round, so each round must add
        // exactly one failure. The message shows only 60 characters of the body, as the last one
        // holds over 20 million.
        EXPECT_THAT(std::exchange(results, {}), ElementsAre(false)) << path << reply.body.substr(0, 60);
        TakeErrors();
    }
    EXPECT_FALSE(Logged("TOKEN-"));
}

}  // namespace

}  // namespace game
