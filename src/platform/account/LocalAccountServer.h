#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "engine/base/Handle.h"
#include "platform/account/LocalAccounts.h"

namespace httplib {
class Server;
}

namespace platform {

// The account service and the business server inside the game's own process, over real HTTP on a free loopback port.
class LocalAccountServer : public engine::Tracked {
public:
    // Starts one for the run if "account_url" or "business_url" is empty, and puts its address there.
    static void StartWhereNoServerIsSet();

    LocalAccountServer();
    ~LocalAccountServer() override;

    // A request's body past this is refused unread, far longer than any request the game sends.
    static constexpr std::size_t LongestRequestBytes = 4096;

    // Empty when no port could be had. Should the listening fail later, one error is logged and requests are refused.
    const std::string& Url() const { return url; }

private:
    void Route();

    LocalAccounts accounts;
    std::unique_ptr<httplib::Server> server;
    std::string url;
    std::thread thread;
    std::atomic<bool> listenEnded = false;
};

}  // namespace platform
