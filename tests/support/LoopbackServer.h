#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A real HTTP server on a free loopback port that answers as a test tells it to and remembers what it was asked.
// A path without an answer gives 404. Handlers run on the server's threads.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    struct Reply {
        std::string body;
        int status = 200;
        // Sends only so many bytes of the body, then hangs until the server ends.
        std::optional<size_t> stallAfter;
        // The body is sent this many times in a row, under the length of them all; 0 sends it without end.
        size_t repeat = 1;
        // Closes the connection after so many bytes of the body.
        std::optional<size_t> closeAfter;

        static Reply Status(int status) { return {"", status}; }
        static Reply Hang() { return {"never sent", 200, 0}; }
        static Reply Close() { return {.body = "never sent", .closeAfter = 0}; }
        static Reply Repeated(std::string piece, size_t times) { return {.body = std::move(piece), .repeat = times}; }
    };

    // An address at which every connection is refused.
    static constexpr const char* deadUrl = "http://127.0.0.1:1";

    LoopbackServer();
    ~LoopbackServer();

    // "http://127.0.0.1:PORT" followed by `path`.
    std::string Url(const std::string& path = "") const;

    // A later answer for a path replaces the earlier one.
    void On(const std::string& path, std::function<Reply(const Request&)> handler);
    void On(const std::string& path, Reply reply);
    // One reply a request; the last one repeats.
    void OnEach(const std::string& path, std::vector<Reply> replies);

    std::vector<Request> Requests() const;
    // Blocks until `count` requests have arrived; false if they don't within a generous time.
    bool AwaitRequests(size_t count) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine
