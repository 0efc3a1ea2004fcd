#include "net/account/NetWorkUtil.h"

#include "engine/base/Frame.h"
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
    Log::Info("==POST==Start:\t" + Log::Excerpt(request.url));
    Log::Info("==POST==Body:\t" + Wire::ForLog(body));
    const auto onDone = [url = request.url, onCompleted](const HttpResponse& response) {
        Complete(url, response, onCompleted);
    };
    Service<HttpClient>().Send(std::move(request), {WholeRun(), onDone});
}

void NetWorkUtil::Complete(const std::string& url, const HttpResponse& response, const TextCallback& onCompleted) {
    if (response.Succeeded()) {
        LogReply(url, response.body);
    } else {
        Log::Error(fmt::format("==POST==Error:\t HTTPRequest:{}---HTTPResponse:{}-----{}", NameOf(response.state),
                               StatusText(response), Log::Excerpt(response.statusMessage)));
        // Such as a reply cut off at its limit, after a status that read well.
        Log::Info("==POST==Reason:\t" + Log::Excerpt(response.error));
    }
    Log::Info("==POST==End:\t" + Log::Excerpt(url));
    onCompleted(response.Succeeded() ? response.body : "");
}

void NetWorkUtil::StartOrFail(const std::string& request, const std::function<void()>& start, Callback<> onFailed) {
    try {
        start();
    } catch (const std::exception& error) {
        Log::Error(fmt::format("{} cannot be sent: {}", Log::Excerpt(request), error.what()));
        Frame::Post(std::move(onFailed));
    }
}

void NetWorkUtil::PostPlain(const std::string& url, const JsonValue& body, TextCallback onCompleted) {
    Log::Info("==POST==Url:\t" + Log::Excerpt(url));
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
