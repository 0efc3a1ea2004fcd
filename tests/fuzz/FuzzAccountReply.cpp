// The replies of the account services: the three steps of the visitor's login at start-up, and the two form steps of
// the device login. Each is logged, read and taken from as the game does, and what the next step makes of a request
// token is made. Every refusal, thrown or logged, must be in the game's words.
#include "Shared.h"
#include "engine/http/HttpRequest.h"
#include "net/Api.h"
#include "net/account/CasLogin.h"
#include "net/account/NetWorkUtil.h"
#include "net/account/Replies.h"
#include "net/server/AccountManager.h"

namespace {

using namespace game;

constexpr const char* Secret = "00000000abcdef0123456789ffffffff";

// One step of the login chain: the completion that its transfer ends in, and the reading of the text.
template <class Record>
void Step(const char* path, const HttpResponse& response, const std::function<void(const Record&)>& take) {
    NetWorkUtil::Complete(path, response, {WholeRun(), [&](const std::string& text) {
                                               const auto record =
                                                   NetWorkUtil::Read<Record>(text, LogLevel::Error, path);
                                               if (record) take(*record);
                                           }});
}

// The next step's form, which the device login escapes and the login chain posts as JSON.
void UseToken(const std::string& token) {
    try {
        const std::string code = CasLogin::LoginCode(token, "device", Secret);
        HttpRequest::PostForm("", {{"code", code}});
    } catch (const std::exception& error) {
        // The game's own start of a request catches this, logs it and fails the request.
        fuzz::Refused(error);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Engine();
    fuzz::KeepLogShort();
    const HttpResponse response{.state = TransferState::Finished, .status = 200, .body = fuzz::Text(data, size)};
    fuzz::Reading(response.body);

    Step<Ret<RequestTokenData>>(Api::CasRequestToken, response, [](const auto& reply) {
        if (reply.data && !reply.data->requestToken.empty()) UseToken(reply.data->requestToken);
    });
    Step<LoginData>(Api::CasVisitorLogin, response, [](const LoginData&) {});
    Step<Ret<UserInfoData>>(Api::CasUserInfo, response, [](const auto& reply) {
        if (reply.data) Log::Info("unionId:" + Log::Excerpt(reply.data->unionid));
    });

    Wire::TextForLog(response.body);
    try {
        const JsonValue reply = Wire::Parse(response.body);
        try {
            UseToken(AccountManager::RequestTokenOf(reply));
        } catch (const std::exception& error) {
            fuzz::Refused(error);
        }
        try {
            AccountManager::TokensOf(reply);
        } catch (const std::exception& error) {
            fuzz::Refused(error);
        }
    } catch (const std::exception& error) {
        fuzz::Refused(error);
    }
    return 0;
}
