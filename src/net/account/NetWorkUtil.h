#pragma once

#include "core/Prelude.h"
#include "engine/http/HttpRequest.h"
#include "net/JsonRecord.h"
#include "net/Wire.h"

namespace game {

// Logged JSON posts to the account service and the business server. Every completion runs once, on the main thread,
// with no record where the transfer failed or the reply could not be read.
class NetWorkUtil {
public:
    using TextCallback = Callback<const std::string&>;

    template <class T>
    static void DoPost(const std::string& url, const JsonValue& body, Callback<std::optional<T>> onCompleted) {
        Post(HttpRequest::PostJson(url, body.dump()), body, Reading(onCompleted));
    }

    // The same request as a plain web request, which knows no time-outs.
    template <class T>
    static void DoPost11(const std::string& url, const JsonValue& body, Callback<std::optional<T>> onCompleted) {
        PostPlain(url, body, Reading(onCompleted));
    }

    // Completes with the reply's text, which is empty after a failure. `body` is what the log shows of the request.
    static void Post(HttpRequest request, const JsonValue& body, TextCallback onCompleted);

    template <class T>
    static std::optional<T> Read(const std::string& text, LogLevel failureLevel) {
        try {
            std::optional<T> record;
            if (!text.empty()) JsonRecord::Read(Wire::Parse(text), record);
            return record;
        } catch (const std::exception& error) {
            Log::Write(failureLevel,
                       std::string("login error cause of json deserialization. exception msg: ") + error.what());
            return std::nullopt;
        }
    }

private:
    template <class T>
    static TextCallback Reading(Callback<std::optional<T>> onCompleted) {
        return {WholeRun(), [onCompleted](const std::string& text) { onCompleted(Read<T>(text, LogLevel::Error)); }};
    }

    static void PostPlain(const std::string& url, const JsonValue& body, TextCallback onCompleted);
};

}  // namespace game
