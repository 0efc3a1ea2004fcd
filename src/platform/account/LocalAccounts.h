#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/Settings.h"

namespace platform {

// The rules of the local account service: the three steps of a visitor's login, the gem report and the account
// query. Each takes a request's JSON and gives the reply's, and throws where the request is malformed or carries a
// wrong sign, code or token. It remembers nothing beyond the run. Safe from any thread.
class LocalAccounts {
public:
    using Json = engine::Json;

    LocalAccounts(std::string clientId, std::string clientSecret);

    // The paths that the service answers, each a POST.
    static std::vector<std::string> Paths();
    // The text of the reply to a request on one of Paths: its body, and the header that names who calls the
    // business server. A request that cannot be read, or that the rules refuse, is answered with a refusal in the
    // service's own words, so this never throws.
    std::string Answer(std::string_view path, const std::string& body, const std::string& caller);

    Json RequestToken(const Json& request);
    Json LoginVisitor(const Json& request);
    Json UserInfo(const Json& request);
    Json TakeGems(const Json& request, const Json& caller) const;
    Json QueryCasInfo(const Json& request, const Json& caller) const;

private:
    const std::string clientId;
    const std::string clientSecret;

    std::mutex mutex;
    std::set<std::string> unusedRequestTokens;
    std::map<std::string, std::string> openIdByAccessToken;
};

}  // namespace platform
