#include "net/account/NetWorkUtil.h"

#include "engine/http/HttpClient.h"
#include "net/Api.h"

namespace game {
namespace {

void LogReply(const std::string& url, const std::string& text) {
    const bool holdsToken = url.ends_with(Api::CasRequestToken) || url.ends_with(Api::CasVisitorLogin);
    Log::Info("==POST==Response:\t" + (holdsToken ? "***" : Wire::TextForLog(text)));
}

std::string StatusText(const HttpResponse& response) {
    return response.status == 0 ? "" : std::to_string(response.status);
}

}  // namespace

void NetWorkUtil::Post(HttpRequest request, const JsonValue& body, TextCallback onCompleted) {
    Log::Info("==POST==Start:\t" + request.url);
    Log::Info("==POST==Body:\t" + Wire::ForLog(body));
    const auto onDone = [url = request.url, onCompleted](const HttpResponse& response) {
        if (response.Succeeded()) {
            LogReply(url, response.body);
        } else {
            Log::Error(fmt::format("==POST==Error:\t HTTPRequest:{}---HTTPResponse:{}-----{}", NameOf(response.state),
                                   StatusText(response), response.statusMessage));
        }
        Log::Info("==POST==End:\t" + url);
        onCompleted(response.Succeeded() ? response.body : "");
    };
    Service<HttpClient>().Send(std::move(request), {WholeRun(), onDone});
}

void NetWorkUtil::PostPlain(const std::string& url, const JsonValue& body, TextCallback onCompleted) {
    Log::Info("==POST==Url:\t" + url);
    Log::Info("==POST==Body:\t" + Wire::ForLog(body));
    const auto onDone = [url, onCompleted](const HttpResponse& response) {
        if (response.Succeeded()) {
            LogReply(url, response.body);
        } else {
            Log::Error(fmt::format("==POST==Error:\t{}-----{}", response.status, response.error));
        }
        onCompleted(response.Succeeded() ? response.body : "");
    };
    HttpRequest request = HttpRequest::PostJson(url, body.dump());
    request.headers = {{"Content-Type", "application/json;charset=utf-8"}};
    request.useTimeOuts = false;
    Service<HttpClient>().Send(std::move(request), {WholeRun(), onDone});
}

}  // namespace game
