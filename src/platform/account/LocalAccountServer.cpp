#include "platform/account/LocalAccountServer.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Service.h"

namespace platform {

using namespace engine;

namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr size_t WorkerCount = 2;
constexpr size_t LongestRequestBytes = 4096;
constexpr int RefusedCode = 401;

// Who calls the business server.
Json CallerOf(const httplib::Request& request) {
    return Json::parse(request.get_header_value("requestVo"));
}

}  // namespace

void LocalAccountServer::StartWhereNoServerIsSet() {
    for (const char* setting : {"account_url", "business_url"}) {
        if (Settings::Text(setting).empty()) Settings::Supply(setting, Service<LocalAccountServer>().Url());
    }
}

LocalAccountServer::LocalAccountServer()
    : accounts(Settings::Text("client_id"), Settings::Text("client_secret")),
      server(std::make_unique<httplib::Server>()) {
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
    thread = std::thread([this] { server->listen_after_bind(); });
    // A stop that came before this would be missed.
    while (!server->is_running()) std::this_thread::yield();
}

LocalAccountServer::~LocalAccountServer() {
    server->stop();
    if (thread.joinable()) thread.join();
}

void LocalAccountServer::Route() {
    const auto serve = [this](const char* path, std::function<Json(const Json&, const httplib::Request&)> answer) {
        server->Post(path, [answer](const httplib::Request& request, httplib::Response& response) {
            Json reply;
            try {
                reply = answer(Json::parse(request.body), request);
            } catch (const std::invalid_argument& refusal) {
                reply = {{"code", RefusedCode}, {"msg", refusal.what()}};
            } catch (const std::exception&) {
                reply = {{"code", RefusedCode}, {"msg", "malformed request"}};
            }
            response.set_content(reply.dump(), "application/json");
        });
    };
    serve("/api/rt", [this](const Json& body, auto&) { return accounts.RequestToken(body); });
    serve("/login/third", [this](const Json& body, auto&) { return accounts.LoginVisitor(body); });
    serve("/api/user_info", [this](const Json& body, auto&) { return accounts.UserInfo(body); });
    serve("/ostrak/user/assets/take",
          [this](const Json& body, auto& request) { return accounts.TakeGems(body, CallerOf(request)); });
    serve("/ostrak/common/queryCasInfo",
          [this](const Json& body, auto& request) { return accounts.QueryCasInfo(body, CallerOf(request)); });
}

}  // namespace platform
