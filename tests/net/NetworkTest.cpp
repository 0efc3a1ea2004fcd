#include "net/server/Network.h"

#include "net/ServerTest.h"
#include "net/account/NetWorkUtil.h"
#include "net/account/Replies.h"

namespace game {
namespace {

class NetworkTest : public ServerTest {
protected:
    std::future<void> Send(Network& network, const std::string& action, HttpMethods method = HttpMethods::Post) {
        return network.RequestAsync(
            action, {{"b", 1}, {"a", "x"}}, method, [this](const std::string& text) { outcomes.push_back(text); },
            [this](TransferState state) { outcomes.push_back(NameOf(state)); });
    }

    std::vector<std::string> outcomes;
};

TEST_F(NetworkTest, RetriesOnceAfterATimeOutButNotAfterAnErrorStatus) {
    Network network({.server_url = server.Url(), .transmissionTimeOut = 1});
    server.OnEach("/late", {Reply::Hang(), {"second"}});
    server.On("/never", Reply::Hang());
    server.On("/broken", Reply::Status(500));
    for (const char* action : {"late", "never", "broken"}) Send(network, action).wait();

    EXPECT_THAT(outcomes, ElementsAre("second", "TimedOut", "Finished"));
    EXPECT_THAT(Paths(), ElementsAre("/late", "/late", "/never", "/never", "/broken"));
    EXPECT_EQ(server.Requests()[1].body, R"({"b":1,"a":"x"})");
}

TEST_F(NetworkTest, AbortsOneTransferByNameOrAllOfThem) {
    Network network({.server_url = server.Url(), .transmissionTimeOut = 600});
    server.On("/one", Reply::Hang());
    server.On("/two", Reply::Hang());
    const auto one = Send(network, "one", HttpMethods::Get);
    ASSERT_TRUE(server.AwaitRequests(1));
    EXPECT_EQ(server.Requests()[0].method, "GET");
    const auto two = Send(network, "two");

    network.Shutdown("two");
    two.wait();
    EXPECT_THAT(outcomes, ElementsAre("Aborted"));
    network.Clear();
    one.wait();
    EXPECT_THAT(outcomes, ElementsAre("Aborted", "Aborted"));
}

TEST_F(NetworkTest, ItsTimeOutsHoldForEveryLaterRequestOfTheGame) {
    const Network network({.server_url = server.Url(), .transmissionTimeOut = 0.5});
    server.On("/api/rt", Reply::Hang());
    std::vector<bool> replies;
    NetWorkUtil::DoPost<Ret<RequestTokenData>>(server.Url("/api/rt"), {{"a", 1}},
                                               {WholeRun(), [&](const auto& reply) { replies.push_back(!!reply); }});
    Step(2);
    EXPECT_THAT(replies, ElementsAre(false));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("==POST==Error:\t HTTPRequest:TimedOut---")));
}

}  // namespace

}  // namespace game
