// What a server sends back, byte for byte, read by the game's HTTP client on loopback: the status line, headers and
// body. The first byte sets the request's limit on the body (a multiple of 64 bytes below 128, the client's own
// above). A body past its limit fails the transfer and is dropped; one within it comes whole; a transfer ends as
// a success exactly when its status says so; the status's words stand on one line.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <mutex>
#include <thread>

#include "Shared.h"
#include "engine/base/Service.h"
#include "engine/http/HttpClient.h"
#include "support/LibraryText.h"

namespace {

// Takes one connection after another, reads the request up to its blank line, and answers it with the reply at
// hand before closing. It lives as long as the run.
class RawServer {
public:
    RawServer() {
        listening = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        if (listening < 0 || bind(listening, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(listening, 16) != 0 || getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            std::perror("the loopback server cannot listen");
            std::abort();
        }
        port = ntohs(address.sin_port);
        std::thread(&RawServer::Serve, this).detach();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/reply"; }

    void Answer(std::string bytes) {
        std::lock_guard lock(mutex);
        reply = std::move(bytes);
    }

private:
    void Serve() {
        while (true) {
            const int connection = accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) continue;
            std::string request;
            char buffer[4096];
            while (request.find("\r\n\r\n") == request.npos) {
                const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                request.append(buffer, std::size_t(got));
            }
            std::string bytes;
            {
                std::lock_guard lock(mutex);
                bytes = reply;
            }
            for (std::size_t sent = 0; sent < bytes.size();) {
                const ssize_t wrote = send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
                if (wrote <= 0) break;
                sent += std::size_t(wrote);
            }
            shutdown(connection, SHUT_WR);
            close(connection);
        }
    }

    int listening = -1;
    int port = 0;
    std::mutex mutex;
    std::string reply;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static RawServer* const server = [] {
        fuzz::Engine();
        // A reply that redirects elsewhere, or stalls, costs no more than this.
        engine::Service<engine::HttpClient>().SetTimeOuts({.connect = std::chrono::seconds(1),
                                                           .transfer = std::chrono::seconds(2)});
        static RawServer made;
        return &made;
    }();
    const std::string reply = fuzz::Text(data + 1, size - 1);
    fuzz::Reading(reply);
    server->Answer(reply);
    const std::size_t limit = data[0] < 128 ? data[0] * std::size_t(64) : engine::HttpRequest::DefaultReplyLimit;

    std::promise<engine::HttpResponse> ended;
    engine::Service<engine::HttpClient>().Start({.url = server->Url(), .replyLimit = limit},
                                                [&](const engine::HttpResponse& response) { ended.set_value(response); });
    const engine::HttpResponse response = ended.get_future().get();

    if (response.body.size() > limit) __builtin_trap();
    if (response.statusMessage.find_first_of("\r\n") != std::string::npos) __builtin_trap();
    const bool tooLong = response.error.starts_with("the reply is longer than");
    if (tooLong && !response.body.empty()) __builtin_trap();
    if (response.state == engine::TransferState::Finished && (response.status / 100 == 2) != response.error.empty())
        __builtin_trap();
    if (support::SpeaksOfALibrary(response.error) && !support::SpeaksOfALibrary(reply)) __builtin_trap();
    return 0;
}
