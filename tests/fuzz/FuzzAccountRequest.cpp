// The local account service's reader of requests, on what its HTTP server hands over: the first byte picks the path
// (counted round), the first line after it is the "requestVo" header that names the business server's caller, and
// the rest is the body. What the server refuses unread, a body or a header past its limit, is left out. Each input
// meets a fresh service with the shipped client id and secret. The answer must be a reply that the game's client
// reads, and a refusal must be in the service's own words.
#include <httplib.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Shared.h"
#include "engine/system/Json.h"
#include "engine/system/Settings.h"
#include "platform/account/LocalAccountServer.h"
#include "platform/account/LocalAccounts.h"
#include "support/LibraryText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using platform::LocalAccounts;
    if (size == 0) return 0;
    fuzz::Engine();
    static const std::vector<std::string> paths = LocalAccounts::Paths();
    const std::string input = fuzz::Text(data + 1, size - 1);
    const std::size_t lineEnd = std::min(input.find('\n'), input.size());
    const std::string caller = input.substr(0, lineEnd);
    const std::string body = input.substr(std::min(lineEnd + 1, input.size()));
    // A header line holds no line end, and the server reads no longer one.
    if (body.size() > platform::LocalAccountServer::LongestRequestBytes || caller.find('\r') != caller.npos ||
        caller.size() > CPPHTTPLIB_HEADER_MAX_LENGTH) {
        return 0;
    }
    fuzz::Reading(input);

    LocalAccounts accounts(engine::Settings::TextNamed("client_id"), engine::Settings::TextNamed("client_secret"));
    std::string answer;
    try {
        answer = accounts.Answer(paths[data[0] % paths.size()], body, caller);
    } catch (...) {
        __builtin_trap();
    }
    try {
        const engine::Json reply = engine::ReadJson(answer, engine::JsonLimit::Reply);
        const auto message = reply.find("msg");
        if (message != reply.end() && support::SpeaksOfALibrary(message->get<std::string>())) __builtin_trap();
    } catch (const std::exception&) {
        __builtin_trap();
    }
    return 0;
}
