#pragma once

#include "core/Prelude.h"
#include "core/files/JsonMembers.h"

namespace game {

// The requests to the business server. Each goes out in the name of whoever is logged in at that moment.
class PayNetwork {
public:
    static constexpr const char* GemReportPath = "/ostrak/user/assets/take";

    static void RecordGems(const std::string& action, const std::string& itemUid, int count,
                           Callback<bool> onCompleted);
    // Completes with the account's id at the login service, or the empty text.
    static void QueryCasInfo(const std::string& openId, Callback<std::string> onCompleted);
    // Whether the text of a reply to a gem report says that the server took it.
    static bool IsAccepted(const std::string& replyText);

private:
    static std::string BaseUrl();
    static std::string UserId();
    static std::string ClientKey();
    static std::string ClientSecret();

    static void PostText(const std::string& url, const JsonValue& body, Callback<const std::string&> onCompleted,
                         bool finishBeforeQuitting);
    template <class T>
    static void DoPost(const std::string& url, const JsonValue& body, Callback<std::optional<T>> onCompleted,
                       bool finishBeforeQuitting = false);
    template <class T>
    static std::optional<T> ParesData(const std::string& text, std::string_view request);
    static JsonValue SortJson(const JsonValue& object);
    static JsonValue GetSignJson(const JsonValue& data);
};

}  // namespace game
