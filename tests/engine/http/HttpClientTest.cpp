/*
 * Runs the HTTP client against a loopback server and local files, and checks what is sent, how
 * each transfer ends and who hears of it. Most tests go through Fetch, which sends a request and
 * steps once for its completion. The last two hold the transfer itself, to watch it when its
 * completion is dropped or when it is stalled, aborted or cut short by Stop.
 */
#include "engine/http/HttpClient.h"

#include <thread>

#include "engine/base/Service.h"
#include "engine/system/Files.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace engine {
namespace {

using Reply = LoopbackServer::Reply;

class HttpClientTest : public EngineTest {
protected:
    static HttpClient& Client() { return Service<HttpClient>(); }

    // The completion writes into a local variable, so it has to run within the one Step. If it did
    // not, the caller would get an untouched HttpResponse.
    HttpResponse Fetch(HttpRequest request) {
        HttpResponse result;
        Client().Send(std::move(request), {WholeRun(), [&](const HttpResponse& response) { result = response; }});
        Step();
        return result;
    }

    LoopbackServer server;
};

TEST_F(HttpClientTest, PostsFormsWithEscapedFieldsInOrder) {
    server.On("/form", Reply{"thanks"});
    // The fields are deliberately not in alphabetical order, so sorting them would show. A plus
    // sign must become %2B, since a bare one reads as a space in a form.
    HttpRequest request = HttpRequest::PostForm(server.Url("/form"), {{"b", "1+1=2 &"}, {"a", "矿"}});
    request.headers.push_back({"Extra", "yes"});

    EXPECT_EQ(Fetch(request).body, "thanks");
    const auto seen = server.Requests().at(0);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.body, "b=1%2B1%3D2%20%26&a=%E7%9F%BF");
    EXPECT_EQ(seen.headers.at("Extra"), "yes");
}

TEST_F(HttpClientTest, TellsHowEachTransferEnded) {
    server.On("/broken", Reply::Status(500));
    Files::Write(folder / "map", "text");
    const std::string files = "file://" + (folder / "").string();
    // Finished means that a reply came, whatever its status, so a 500 counts as finished. A file
    // that was read reports 200, and a transfer without a reply reports 0.
    const std::tuple<std::string, TransferState, int> cases[] = {
        {files + "map", TransferState::Finished, 200},
        {files + "missing", TransferState::Error, 0},
        {server.Url("/broken"), TransferState::Finished, 500},
        {LoopbackServer::deadUrl, TransferState::Error, 0},
        {"", TransferState::Error, 0},
    };
    for (const auto& [url, state, status] : cases) {
        const HttpResponse response = Fetch({url});
        EXPECT_EQ(response.state, state) << url;
        EXPECT_EQ(response.status, status) << url;
        EXPECT_EQ(response.Succeeded(), response.error.empty()) << url;
    }
    EXPECT_EQ(Fetch({server.Url("/broken")}).statusMessage, "Internal Server Error");

    server.On("/slow", Reply::Hang());
    // Set only after the other cases, because it changes the client that they share.
    Client().SetTimeOuts({.transfer = std::chrono::seconds(1)});
    EXPECT_EQ(Fetch({server.Url("/slow")}).state, TransferState::TimedOut);
}

TEST_F(HttpClientTest, AReplyPastItsLimitIsCutOffThereAndFails) {
    // 64 KiB sent 800 times makes 52,428,800 bytes, fifty times the default limit of 1,048,576.
    const std::string piece(64 << 10, 'x');
    server.On("/50MB", Reply::Repeated(piece, 800));
    server.On("/endless", Reply::Repeated(piece, 0));
    server.On("/eleven", Reply{"0123456789x"});
    server.On("/ten", Reply{"0123456789"});
    const std::tuple<std::string, std::size_t, std::string> cases[] = {
        {"/50MB", HttpRequest::DefaultReplyLimit, "the reply is longer than 1048576 bytes"},
        {"/endless", HttpRequest::DefaultReplyLimit, "the reply is longer than 1048576 bytes"},
        {"/eleven", 10, "the reply is longer than 10 bytes"},
        {"/ten", 10, ""},
    };
    for (const auto& [path, limit, error] : cases) {
        const HttpResponse response = Fetch({.url = server.Url(path), .replyLimit = limit});
        EXPECT_EQ(response.error, error) << path;
        EXPECT_EQ(response.state, error.empty() ? TransferState::Finished : TransferState::Error) << path;
        // A reply that is cut off hands over no partial body. The limit itself is still allowed:
        // ten bytes pass a limit of 10, eleven do not.
        EXPECT_EQ(response.body, error.empty() ? "0123456789" : "") << path;
    }
}

TEST_F(HttpClientTest, ACompletionWhoseOwnerDiedDoesNotRun) {
    auto owner = std::make_unique<Tracked>();
    const auto transfer = Client().Send({server.Url()}, {owner.get(), [](const HttpResponse&) { FAIL(); }});
    // The owner dies after the send but before the Step that would deliver the completion. The
    // transfer still has to end.
    owner.reset();
    Step();
    EXPECT_TRUE(transfer->IsDone());
}

TEST_F(HttpClientTest, AStalledDownloadShowsItsProgressAndEndsByAbortOrByQuitting) {
    server.On("/big", Reply{.body = std::string(400, 'x'), .stallAfter = 100});
    // Without time-outs the stall lasts until something ends it, so the test decides when that
    // happens.
    const HttpRequest request{.url = server.Url("/big"), .useTimeOuts = false};
    const auto aborted = Client().Start(request);
    const auto leftRunning = Client().Start(request);
    while (aborted->DownloadedBytes() < 100 && !aborted->IsDone()) std::this_thread::yield();
    // 100 of the 400 bytes have come.
    EXPECT_FLOAT_EQ(aborted->Progress(), 0.25f);

    aborted->Abort();
    while (!aborted->IsDone()) std::this_thread::yield();
    EXPECT_EQ(aborted->State(), TransferState::Aborted);
    EXPECT_FALSE(leftRunning->IsDone());

    Stop();
    EXPECT_EQ(leftRunning->State(), TransferState::Aborted);
}

}  // namespace

}  // namespace engine
