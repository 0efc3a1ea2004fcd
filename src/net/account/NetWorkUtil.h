#pragma once

#include "core/Prelude.h"
#include "core/files/JsonRecord.h"
#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"
#include "net/Wire.h"

namespace game {

// Logged JSON posts to the account service and the business server. Every completion runs once, on the main thread,
// with no record where the transfer failed, the reply could not be read or the request could not even be made.
class NetWorkUtil {
public:
    using TextCallback = Callback<const std::string&>;

    template <class T>
    static void DoPost(const std::string& url, const JsonValue& body, Callback<std::optional<T>> onCompleted) {
        const TextCallback reading = Reading(url, onCompleted);
        StartOrFail(url, [&] { Post(HttpRequest::PostJson(url, body.dump()), body, reading); },
                    {reading.GetOwner(), [reading] { reading(""); }});
    }

    // The same request as a plain web request, which knows no time-outs.
    template <class T>
    static void DoPost11(const std::string& url, const JsonValue& body, Callback<std::optional<T>> onCompleted) {
        const TextCallback reading = Reading(url, onCompleted);
        StartOrFail(url, [&] { PostPlain(url, body, reading); }, {reading.GetOwner(), [reading] { reading(""); }});
    }

    // Completes with the reply's text, which is empty after a failure. `body` is what the log shows of the request.
    static void Post(HttpRequest request, const JsonValue& body, TextCallback onCompleted);
    // What Post does with the end of a transfer to `url`: logs it, and passes the text on.
    static void Complete(const std::string& url, const HttpResponse& response, const TextCallback& onCompleted);

    // Runs the start of a request, which may throw (a body that cannot be written, a device that gives no id, a
    // token too long to escape). Then `onFailed` runs in a later frame, as for a transfer that failed, after one
    // error line that names the request.
    static void StartOrFail(const std::string& request, const std::function<void()>& start, Callback<> onFailed);

    // The reply to `request` (a path such as "/api/rt") as a record; none for the empty text, for "null" and for a
    // reply that cannot be read, which is logged in one line that names the request and the member.
    template <class T>
    static std::optional<T> Read(const std::string& text, LogLevel failureLevel, std::string_view request) {
        try {
            std::optional<T> record;
            if (!text.empty()) JsonRecord::Read(Wire::Parse(text), record);
            return record;
        } catch (const std::exception& error) {
            Log::Write(failureLevel,
                       "login error cause of json deserialization. exception msg: " + Wire::Unreadable(request, error));
            return std::nullopt;
        }
    }

private:
    template <class T>
    static TextCallback Reading(const std::string& url, Callback<std::optional<T>> onCompleted) {
        return {WholeRun(), [onCompleted, request = Wire::PathOf(url)](const std::string& text) {
                    onCompleted(Read<T>(text, LogLevel::Error, request));
                }};
    }

    static void PostPlain(const std::string& url, const JsonValue& body, TextCallback onCompleted);
};

}  // namespace game
