/*
 * Serves scripted HTTP replies on a loopback port, including bodies that stall, break off, repeat
 * or do not end. A request arrives on one of the library's threads and passes through Serve to
 * Answer, which records it and asks the handler for its path; Serve then turns the Reply into a
 * response. One mutex guards the handlers, the requests and the ending flag, and one condition
 * variable announces both a new request and the end.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine {

struct LoopbackServer::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, std::function<Reply(const Request&)>> handlers;
    std::vector<Request> requests;
    bool ending = false;

    Reply Answer(const Request& request) {
        std::unique_lock lock(mutex);
        // Recorded before the handler is looked up, so a request that gets a 404 also counts for
        // AwaitRequests.
        requests.push_back(request);
        changed.notify_all();
        if (!handlers.contains(request.path)) return Reply::Status(404);
        // The handler is copied and the lock released before the call. A slow handler then holds
        // up no other request, and it may itself call On or Requests, which take the same mutex.
        const auto handler = handlers[request.path];
        lock.unlock();
        return handler(request);
    }

    void Serve(const httplib::Request& request, httplib::Response& response) {
        const Reply reply =
            Answer({request.method, request.path, {request.headers.begin(), request.headers.end()}, request.body});
        response.status = reply.status;
        constexpr const char* type = "application/json";
        // A stall takes precedence over a close, and both over repeat. The response announces the
        // full body length: of 100 bytes with stallAfter 10, the client gets 10 and goes on
        // waiting for 90.
        if (reply.stallAfter) {
            return response.set_content_provider(reply.body.size(), type,
                                                 [this, reply](size_t, size_t, httplib::DataSink& sink) {
                                                     sink.write(reply.body.data(), *reply.stallAfter);
                                                     std::unique_lock lock(mutex);
                                                     // Holds the connection open until the destructor
                                                     // sets the flag; returning false then ends it
                                                     // without the remaining bytes.
                                                     changed.wait(lock, [this] { return ending; });
                                                     return false;
                                                 });
        }
        if (reply.closeAfter) {
            return response.set_content_provider(reply.body.size(), type,
                                                 [reply](size_t, size_t, httplib::DataSink& sink) {
                                                     sink.write(reply.body.data(), *reply.closeAfter);
                                                     return false;
                                                 });
        }
        if (reply.repeat == 0) {
            // Until the client hangs up, or the server ends.
            return response.set_chunked_content_provider(type, [this, reply](size_t, httplib::DataSink& sink) {
                return !Ending() && sink.write(reply.body.data(), reply.body.size());
            });
        }
        if (reply.repeat > 1) {
            return response.set_content_provider(
                reply.body.size() * reply.repeat, type, [this, reply](size_t offset, size_t, httplib::DataSink& sink) {
                    // The offset counts over all repetitions. With a 4-byte body repeated 3 times,
                    // offset 6 gives 2, so the last 2 bytes are sent and the next call starts on a
                    // whole body again.
                    const size_t from = offset % reply.body.size();
                    return !Ending() && sink.write(reply.body.data() + from, reply.body.size() - from);
                });
        }
        response.set_content(reply.body, type);
    }

    // Takes the mutex itself, so it must not be called by code that already holds it.
    bool Ending() {
        std::lock_guard lock(mutex);
        return ending;
    }
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
    const auto serve = std::bind_front(&State::Serve, state.get());
    state->server.Get(".*", serve).Post(".*", httplib::Server::Handler(serve));
    // The library's default options would let two test processes share one port.
    state->server.set_socket_options([](socket_t) {}).set_tcp_nodelay(true).set_keep_alive_max_count(1);
    // Binding happens here, before the thread starts, so the port is known to Url and a failure
    // can still be thrown to the caller.
    state->port = state->server.bind_to_any_port("127.0.0.1");
    if (state->port < 0) throw std::runtime_error("no free loopback port");
    // The constructor returns only when the server is running, so the first request, or an early
    // stop, finds it listening.
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    while (!state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Set under the mutex, so that a stalled reply cannot miss the notification between
        // testing the flag and going to sleep. Stalled replies must be released before the join,
        // because the listening thread waits for its workers.
        std::lock_guard lock(state->mutex);
        state->ending = true;
    }
    state->changed.notify_all();
    state->server.stop();
    state->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state->port) + path;
}

void LoopbackServer::On(const std::string& path, std::function<Reply(const Request&)> handler) {
    std::lock_guard lock(state->mutex);
    state->handlers[path] = std::move(handler);
}

void LoopbackServer::On(const std::string& path, Reply reply) {
    OnEach(path, {std::move(reply)});
}

void LoopbackServer::OnEach(const std::string& path, std::vector<Reply> replies) {
    // Needs at least one reply; the last one repeats, so two replies serve three requests as
    // first, second, second. The counter is shared because Answer copies the handler for each
    // request and a counter held by value would start again at 0. It is atomic because handlers
    // run without the lock.
    On(path, [replies = std::move(replies), served = std::make_shared<std::atomic<size_t>>()](const Request&) {
        return replies[std::min((*served)++, replies.size() - 1)];
    });
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    std::lock_guard lock(state->mutex);
    return state->requests;
}

bool LoopbackServer::AwaitRequests(size_t count) const {
    std::unique_lock lock(state->mutex);
    // Counts the requests on all paths since the server started, and gives false after 60 seconds
    // of real time.
    return state->changed.wait_for(lock, std::chrono::seconds(60), [&] { return state->requests.size() >= count; });
}

}  // namespace engine
