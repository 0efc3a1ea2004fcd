/*
 * Tests the request queue of NetworkManager against a loopback server, after a device login: its
 * room, its order, what a caller hears of each failure, and what resets, time-outs and quitting do
 * to it. Request queues a single action, and BatchOf several that succeed or fail as one. Success
 * and Failure write into heard, and Drain lets the queue run dry and hands that list over, so its
 * order is the order in which the callers were told.
 */
#include "engine/http/HttpClient.h"
#include "net/GameServerTest.h"

namespace game {
namespace {

using Batch = NetworkManager::MultiRequester;

class RequestQueueTest : public GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        // Without a login every request would fail, as the last test shows.
        LogIn();
        for (const std::string action : {"a", "b", "c", "d"})
            server.On("/" + action, Reply{R"({"data":{"from":")" + action + R"("}})"});
    }

    NetworkManager::SuccessCallback Success() {
        // A batch succeeds with one entry for each action, so "ab" stands for a single callback
        // with both replies in order.
        return {WholeRun(), [this](const std::vector<JsonValue>& data) {
                    std::string actions;
                    for (const JsonValue& each : data) actions += each.value("from", "");
                    heard.push_back(actions);
                }};
    }
    NetworkManager::FailedCallback Failure() {
        return {WholeRun(), [this](RequestErrorCode code) { heard.push_back(std::to_string(static_cast<int>(code))); }};
    }

    void Request(const std::string& action) { NetworkManager::Request(action, nullptr, Success(), Failure()); }
    // A different parameter gives a batch with the same actions another form.
    Batch BatchOf(const std::string& actions, int parameter = 0) {
        Batch batch = Batch::BuildRequester().SetSuccessCallback(Success()).SetFailedCallback(Failure());
        for (const char action : actions) batch.AddReq({action}, {{"n", parameter}});
        return batch;
    }

    // What the callers have heard once the queue has run dry: the actions of a success, or an error code.
    std::vector<std::string> Drain() {
        Step(10);
        return std::exchange(heard, {});
    }

    // The code for a request that is turned away, be it for lack of room or as a repeat.
    const std::string full = "2";
    std::vector<std::string> heard;
};

TEST_F(RequestQueueTest, HoldsThreeAndRefusesARepeatWithinASecond) {
    for (const char* action : {"a", "a", "b", "c", "d"}) Request(action);
    // The second a is a repeat, then a, b and c take the three places and d finds none. Refusals
    // are told at once, so they come before the replies.
    EXPECT_THAT(Drain(), ElementsAre(full, full, "a", "b", "c"));
    Request("a");
    // The first a has been answered by now, and its repeat is still turned away.
    EXPECT_THAT(Drain(), ElementsAre(full));
    Wait(1);
    Request("a");
    EXPECT_THAT(Drain(), ElementsAre("a"));
}

TEST_F(RequestQueueTest, MapsEachFailureAndMovesOn) {
    // Some codes reach the caller as they are, others as 0 or 1, and 200002 is not told at all. In
    // each case b shows that the queue goes on.
    const std::pair<Reply, std::vector<std::string>> cases[] = {
        {{R"({"code":200200})"}, {"0", "b"}},
        {{R"({"code":200405})"}, {"200405", "b"}},
        {{R"({"code":200906})"}, {"200906", "b"}},
        {{R"({"code":1003})"}, {"1", "b"}},
        {{R"({"code":123})"}, {"1", "b"}},
        {{R"({"code":200002})"}, {"b"}},
        {Reply::Status(500), {"0", "b"}},
        {{"<html>"}, {"0", "b"}},
        {{"null"}, {"0", "b"}},
    };
    for (const auto& [reply, expected] : cases) {
        server.On("/a", reply);
        Request("a");
        Request("b");
        EXPECT_EQ(Drain(), expected) << reply.body;
    }
    EXPECT_EQ(TakeErrors().front(), "Server Error. Code: 200200, Msg: , URL_Path: a");
}

TEST_F(RequestQueueTest, BatchesRunInOrderStopAtAFailureAndMayWaitForRoom) {
    BatchOf("ab").Request(false);
    BatchOf("ab").Request(true);
    BatchOf("ab", 1).Request(false);
    Request("c");
    BatchOf("d").Request(false);
    BatchOf("da").Request(true);
    // Two of the six are turned away at once. Both d and da come when the three places are taken,
    // but da asks with true and so waits for room.
    EXPECT_THAT(Drain(), ElementsAre(full, full, "ab", "ab", "c", "da"));

    server.On("/b", Reply{R"({"code":200200})"});
    BatchOf("bd").Request(false);
    // One failure for the whole batch; d is not sent after b has failed.
    EXPECT_THAT(Drain(), ElementsAre("0"));
    EXPECT_EQ(Paths().back(), "/b");
    TakeErrors();
}

TEST_F(RequestQueueTest, AReplySetsTheClockAndABatchMayAskForItsStamps) {
    TimeManager::Instance().Init();
    server.On("/a", Reply{R"({"timeStamp":1800000000000})"});
    const int64_t before = NetworkManager::timeStamp();
    std::vector<int64_t> stamps;
    // Takes the place of the plain success callback, so nothing is heard below.
    BatchOf("ab").SetSuccessCallbackWithParam({WholeRun(), [&](const auto& sent) { stamps = sent; }}).Request(false);
    EXPECT_THAT(Drain(), IsEmpty());
    // Each stamp is taken as its request goes out: b leaves after the reply to a has set the
    // clock.
    EXPECT_THAT(stamps, ElementsAre(before, 1800000000000));
    EXPECT_EQ(NetworkManager::timeStamp(), 1800000000000) << "the second reply has no time";
}

TEST_F(RequestQueueTest, ABatchOrphanedByAResetLeavesTheQueueAlone) {
    for (const auto reset : {NetworkManager::Abort, NetworkManager::Init}) {
        Request("a");
        // The a under way loses its callback, and its late end must not remove b, which now stands
        // in its place.
        reset();
        Request("b");
        Request("c");
        EXPECT_THAT(Drain(), ElementsAre("b", "c"));
    }
    NetworkManager::Request("d", nullptr,
                            {WholeRun(),
                             [this](const auto&) {
                                 // Here the reset comes from inside the callback of d, so the
                                 // queue has to keep the new a when it finishes with d.
                                 NetworkManager::Init();
                                 Request("a");
                             }},
                            {});
    EXPECT_THAT(Drain(), ElementsAre("a"));
}

TEST_F(RequestQueueTest, ATimeOutIsSilentAndQuittingWaitsForNoReply) {
    server.On("/a", Reply::Hang());
    Service<HttpClient>().SetTimeOuts({.transfer = std::chrono::milliseconds(100)});
    Request("a");
    // Neither callback runs after a time-out, yet b below still gets its turn.
    EXPECT_THAT(Drain(), IsEmpty());
    Service<HttpClient>().SetTimeOuts({.transfer = std::chrono::hours(1)});
    Request("b");
    EXPECT_THAT(Drain(), ElementsAre("b"));

    const size_t before = Paths().size();
    Request("a");
    // The request has to be at the server, so that Stop meets an open transfer.
    ASSERT_TRUE(server.AwaitRequests(before + 1));
    Stop();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(RequestQueueTest, AnAbortedTransferEndsItsBatchAndTheQueueMovesOn) {
    server.On("/a", Reply::Hang());
    // Aborted from outside the queue, as soon as it starts.
    Service<HttpClient>().SetStateHook([](const HttpTransferRef& transfer, TransferState state) {
        // Limited to /a, so c goes through untouched.
        if (state == TransferState::Initial && transfer->Request().url.ends_with("/a")) transfer->Abort();
    });
    BatchOf("ab").Request(false);
    Request("c");
    // The batch ends without a word to its caller, and its b is not sent.
    EXPECT_THAT(Drain(), ElementsAre("c"));
    EXPECT_THAT(Paths(), testing::Not(testing::Contains("/b")));
}

TEST_F(RequestQueueTest, AFormKeepsItsOwnEntriesButNotItsTimeStampAndIsAnObject) {
    const int64_t before = NetworkManager::timeStamp();
    NetworkManager::Request("a", {{"n", 1}, {"timestamp", 5}}, Success(), Failure());
    EXPECT_THAT(Drain(), ElementsAre("a"));
    const JsonValue sent = JsonValue::parse(server.Requests().back().body);
    EXPECT_EQ(sent.at("n"), 1);
    // The caller's 5 is replaced by the queue's own time, which lies between the two readings.
    EXPECT_THAT(sent.at("timestamp").get<int64_t>(),
                testing::AllOf(testing::Ge(before), testing::Le(NetworkManager::timeStamp())));
    // The caller's n, the timestamp and seven entries that the queue adds.
    EXPECT_EQ(sent.size(), 9u);

    // A list has no names to add those entries to, so it fails with 0 before it is sent.
    NetworkManager::Request("b", JsonValue::array({1}), Success(), Failure());
    EXPECT_THAT(Drain(), ElementsAre("0"));
    EXPECT_THAT(TakeErrors(), ElementsAre("b cannot be sent: its form is a list, not an object"));
}

TEST_F(RequestQueueTest, RequestsBeforeALoginFailOneByOne) {
    // Gives up the login made in SetUp.
    Restart();
    Request("a");
    Request("b");
    // Each request gets its own failure, so the first does not take the second down with it or
    // block it.
    EXPECT_THAT(Drain(), ElementsAre("0", "0"));
    EXPECT_EQ(TakeErrors().size(), 2u);
}

}  // namespace

}  // namespace game
