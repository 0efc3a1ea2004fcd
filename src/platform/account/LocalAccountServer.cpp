#include "platform/account/LocalAccountServer.h"

#include <httplib.h>

#include "engine/base/Log.h"
#include "engine/base/Service.h"

namespace platform {

using namespace engine;

namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr size_t WorkerCount = 2;

const SettingAsk AccountUrl{"account_url", "addresses the account service; where empty, the game serves it itself"};
const SettingAsk BusinessUrl{"business_url", "addresses the business server; where empty, the game serves it itself"};
const SettingAsk ClientId{"client_id", "names the game to the account service that the game serves itself"};
const SettingAsk ClientSecret{"client_secret", "checks the signs of requests to the service that the game serves"};

}  // namespace

void LocalAccountServer::StartWhereNoServerIsSet() {
    for (const SettingAsk* setting : {&AccountUrl, &BusinessUrl}) {
        if (Settings::Text(*setting).empty()) Settings::Supply(*setting, Service<LocalAccountServer>().Url());
    }
}

LocalAccountServer::LocalAccountServer()
    : accounts(Settings::Text(ClientId), Settings::Text(ClientSecret)), server(std::make_unique<httplib::Server>()) {
    Route();
    server->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(WorkerCount).release(); };
    // The library's default options would let another process share the port. A connection that was kept open
    // would hold up quitting.
    server->set_socket_options([](socket_t) {}).set_keep_alive_max_count(1);
    server->set_tcp_nodelay(true).set_payload_max_length(LongestRequestBytes);

    const int port = server->bind_to_any_port(Loopback);
    if (port < 0) {
        Log::Error("The local account service cannot open a loopback port; talents and store gems are unavailable.");
        return;
    }
    url = fmt::format("http://{}:{}", Loopback, port);
    // The port listens from the bind on, so callers may connect before this thread accepts: nothing waits for it.
    thread = std::thread([this] {
        // True when our own stop ended it.
        bool stopped = false;
        try {
            stopped = server->listen_after_bind();
        } catch (const std::exception&) {
        }
        if (!stopped) {
            Log::Error(
                fmt::format("The local account service stopped listening on {}; talents and store gems are "
                            "unavailable until the game starts again.",
                            url));
        }
        listenEnded = true;
    });
}

LocalAccountServer::~LocalAccountServer() {
    // A stop before the listening began would be missed, and a second one while it winds down is not allowed.
    while (thread.joinable() && !listenEnded) {
        if (server->is_running()) {
            server->stop();
            break;
        }
        std::this_thread::yield();
    }
    if (thread.joinable()) thread.join();
}

void LocalAccountServer::Route() {
    for (const std::string& path : LocalAccounts::Paths()) {
        server->Post(path, [this, path](const httplib::Request& request, httplib::Response& response) {
            response.set_content(accounts.Answer(path, request.body, request.get_header_value("requestVo")),
                                 "application/json");
        });
    }
}

}  // namespace platform
