/*
 * Sends requests over real sockets to the account service that platform::Install sets up inside
 * the test process. Await turns the callback style of the game's classes into plain return values,
 * and Refusal posts bodies of the test's own making to see how the service words its answer. The
 * last test breaks the service's listening socket from outside and checks that the game carries on
 * and that a restart repairs it.
 */
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/http/HttpClient.h"
#include "net/account/CasLogin.h"
#include "net/account/LoginManager.h"
#include "net/account/PayConstant.h"
#include "net/store/PayNetwork.h"
#include "platform/Platform.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class LocalAccountsTest : public EngineTest {
protected:
    // The installation hangs on Restart, so a restart in the middle of a test brings the service
    // back as well.
    void Restart() override {
        EngineTest::Restart();
        platform::Install();
    }

    // Starts the request, runs three steps and returns what the callback delivered. If no answer
    // has come by then, the result is T's default, so a bool that reads false can mean either a
    // refusal or silence.
    template <class T>
    T Await(const std::function<void(Callback<T>)>& request) {
        T result{};
        request({WholeRun(), [&](T value) { result = value; }});
        Step(3);
        return result;
    }

    std::string Refusal(const std::string& path, const Json& body) {
        HttpRequest request = HttpRequest::PostJson(Constant::BaseUrl() + path, body.dump());
        request.headers.emplace_back("requestVo",
                                     Json{{"userId", nullptr}, {"clientKey", PayConstant::Cas::CasClientId()}}.dump());
        const Json reply = Json::parse(Await<std::string>([&](auto done) {
            Service<HttpClient>().Send(request,
                                       {WholeRun(), [done](const HttpResponse& response) { done(response.body); }});
        }));
        // A reply without a code counts as accepted, like one whose code is 0. A request that got
        // no body at all does not slip through, because Json::parse throws on it.
        return reply.value("code", 0) == 0 ? "accepted" : reply["msg"];
    }
};

TEST_F(LocalAccountsTest, TheGameLogsInAsTheSameVisitorEveryRunAndItsReportsAreAccepted) {
    std::set<std::string> ids;
    for (int run = 0; run < 2; ++run) {
        Restart();
        // The same report is sent before and after the login, so it must be accepted from a player
        // who has not logged in yet.
        const auto report = [](auto done) { PayNetwork::RecordGems("talent", "3", -20, done); };
        EXPECT_TRUE(Await<bool>(report));
        EXPECT_TRUE(Await<bool>([](auto done) { LoginManager::Instance().InitLoginAction(done); }));
        EXPECT_TRUE(Await<bool>(report));
        ids.insert(LoginManager::Instance().UnionId);
    }
    // Both runs put their id into one set. Size 1 means that the second run got the id of the
    // first.
    EXPECT_EQ(ids.size(), 1u);
    EXPECT_NE(Await<std::string>([](auto done) { PayNetwork::QueryCasInfo("open", done); }), "");
}

TEST_F(LocalAccountsTest, RefusesAWrongSignCodeOrToken) {
    const std::string id = PayConstant::Cas::CasClientId();
    const std::string secret = PayConstant::Cas::CasClientSecret();
    const std::string token = Await<std::string>(CasLogin::GetRequestToken);
    // The device id inside the code and the one in the body are both "d", so the token and the key
    // are all that varies between the attempts.
    const auto login = [&](const std::string& requestToken, const std::string& key) {
        return Refusal("/login/third", {{"client_id", id},
                                        {"code", CasLogin::LoginCode(requestToken, "d", key)},
                                        {"scope", "s"},
                                        {"deviceId", "d"}});
    };

    EXPECT_EQ(Refusal("/api/rt", {{"clientId", id}, {"action", "a"}, {"timestamp", "1"}, {"sign", "x"}}), "wrong sign");
    // The order of these attempts matters. A code made with the wrong key must not use up the
    // token, since the same token is accepted two lines later, and after that success it is
    // refused.
    EXPECT_EQ(login(token, std::string(32, '0')), "malformed request");
    EXPECT_EQ(login("made up", secret), "wrong request token");
    EXPECT_EQ(login(token, secret), "accepted");
    EXPECT_EQ(login(token, secret), "wrong request token") << "a token serves once";
    EXPECT_EQ(Refusal("/api/user_info", {{"access_token", "x"}, {"openid", "y"}}), "wrong access token");
    EXPECT_EQ(Refusal("/ostrak/user/assets/take", {{"data", {{"amount", 5}}}, {"sign", "x"}, {"timestamp", 1}}),
              "wrong sign");

    // What a client is told of a request it cannot have meant.
    const std::tuple<const char*, Json, const char*> malformed[] = {
        {"/api/rt", {{"clientId", 5}}, "malformed request"},
        {"/api/rt", Json::array({id}), "malformed request"},
        {"/api/user_info", {{"openid", "y"}}, "malformed request"},
        {"/ostrak/user/assets/take", {{"sign", "x"}, {"timestamp", 1}}, "malformed request"},
        {"/ostrak/user/assets/take", {{"data", nullptr}, {"sign", "x"}, {"timestamp", "1"}}, "not a whole number"},
    };
    // The rows cover a member of the wrong type, an array in place of an object, and missing
    // members. The last row, with null data and a timestamp given as text, is told something
    // different from the others.
    for (const auto& [path, body, answer] : malformed) EXPECT_EQ(Refusal(path, body), answer) << body.dump();
}

// The listening socket of the port that the game's settings name, as another process or the system could break it.
int ListeningSocket(const std::string& url) {
    // The port is what follows the last colon, and stoi stops at the first character that is no
    // digit: both ":8080" and ":8080/x" give 8080.
    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    // On Linux this directory has an entry for each open descriptor of the process, named by its
    // number.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int fd = std::stoi(entry.path().filename().string());
        sockaddr_in address{};
        socklen_t length = sizeof address;
        int listening = 0;
        socklen_t size = sizeof listening;
        // getsockname fails for descriptors that are not sockets, which rules out files and pipes.
        // Connections that the service has accepted share its local port, so the port alone is not
        // enough: SO_ACCEPTCONN picks out the socket that listens. The port is stored in network
        // byte order, hence ntohs.
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0 && address.sin_family == AF_INET &&
            ntohs(address.sin_port) == port && getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) == 0 &&
            listening) {
            return fd;
        }
    }
    return -1;
}

TEST_F(LocalAccountsTest, AServiceThatStopsListeningSaysSoOnceAndHoldsUpNothing) {
    const int socket = ListeningSocket(Constant::BaseUrl());
    ASSERT_GE(socket, 0);
    // The socket is shut down rather than closed. The descriptor stays with its owner, so its
    // number cannot be handed to another file while the service still uses it.
    shutdown(socket, SHUT_RDWR);
    // Going on before the service has noticed would make the outcome of the next request a matter
    // of timing.
    ASSERT_TRUE(WaitUntilInRealTime([&] { return Logged("stopped listening"); }));

    EXPECT_FALSE(Await<bool>([](auto done) { PayNetwork::RecordGems("talent", "3", -20, done); }));
    const auto errors = TakeErrors();
    // Other errors may be logged by the failed request. Only lines that name the account service
    // are counted, and there must be exactly one.
    EXPECT_EQ(std::ranges::count_if(errors,
                                    [](const auto& line) { return line.find("account service") != std::string::npos; }),
              1);
    // Quitting and starting again on a fresh port works.
    Restart();
    EXPECT_TRUE(Await<bool>([](auto done) { PayNetwork::RecordGems("talent", "3", -20, done); }));
}

}  // namespace

}  // namespace game
