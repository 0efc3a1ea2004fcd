/*
 * Checks how Network sends a named action to its server, retries it after a time-out and aborts it
 * on demand, and that the shipped settings lead to no real host. Send passes a fixed form and
 * collects whichever callback runs in outcomes: the text of a success or the name of the state a
 * failure ended in. Its future is ready once the request is over, so the tests wait for it before
 * they read outcomes.
 */
#include "net/server/Network.h"

#include <regex>

#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "net/ServerTest.h"
#include "net/account/NetWorkUtil.h"
#include "net/account/Replies.h"

namespace game {
namespace {

class NetworkTest : public ServerTest {
protected:
    // Both callbacks hold the fixture, so a test has to wait for each future before it ends.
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
    // Waiting for each in turn fixes the order of outcomes and paths.
    for (const char* action : {"late", "never", "broken"}) Send(network, action).wait();

    // late times out once and succeeds on its second try, while never uses up both. The 500 is a
    // complete reply, so its state is Finished and it is not tried again.
    EXPECT_THAT(outcomes, ElementsAre("second", "TimedOut", "Finished"));
    EXPECT_THAT(Paths(), ElementsAre("/late", "/late", "/never", "/never", "/broken"));
    // Entry 1 is the retry of late, which must carry the same form.
    EXPECT_EQ(server.Requests()[1].body, R"({"b":1,"a":"x"})");
    EXPECT_TRUE(Logged("Status Code: TimedOut"));
    EXPECT_TRUE(Logged("late: second"));
}

TEST_F(NetworkTest, AbortsOneTransferByNameOrAllOfThem) {
    // Ten minutes, so that a request ends here only by being aborted.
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
    // The transfer just aborted may not have ended yet; a new one of the same name is the one to shut down.
    const auto again = Send(network, "one");
    network.Shutdown("one");
    one.wait();
    // If Shutdown had picked the older transfer of that name, this one would hang; the limit turns
    // that into a quick failure.
    ASSERT_EQ(again.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_THAT(outcomes, ElementsAre("Aborted", "Aborted", "Aborted"));
}

TEST_F(NetworkTest, ItsTimeOutsHoldForEveryLaterRequestOfTheGame) {
    // Sends nothing itself: creating it is enough to set the time-out that NetWorkUtil's request
    // below runs into.
    const Network network({.server_url = server.Url(), .transmissionTimeOut = 0.5});
    server.On("/api/rt", Reply::Hang());
    std::vector<bool> replies;
    NetWorkUtil::DoPost<Ret<RequestTokenData>>(server.Url("/api/rt"), {{"a", 1}},
                                               {WholeRun(), [&](const auto& reply) { replies.push_back(!!reply); }});
    Step(2);
    EXPECT_THAT(replies, ElementsAre(false));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("==POST==Error:\t HTTPRequest:TimedOut---")));
}

// The queue, the device login and the updater find their servers in these settings; what ships reaches no one.
TEST_F(NetworkTest, TheShippedServerAddressesReachNoRealHost) {
    const JsonValue shipped = JsonValue::parse(Files::Read(Application::ResourceFolder() / "settings.json"));
    // The ending .invalid is reserved and resolves to no host. The whole address has to match, so
    // one with a path after the host fails too.
    const std::regex nowhere(R"(https?://(127\.0\.0\.1(:[0-9]+)?|[a-z0-9.-]+\.invalid))");
    for (const char* name : {"server_url_dev", "server_url_grayscale", "server_url_online", "server_url_jyx",
                             "server_url_korv", "device_login_url_dev", "device_login_url_online", "bundle_url"}) {
        // A setting that is missing makes at throw, so a renamed one fails the test instead of
        // being passed over.
        const std::string address = shipped.at(name);
        EXPECT_TRUE(std::regex_match(address, nowhere)) << name << ": " << address;
    }
}

}  // namespace

}  // namespace game
