#include "platform/account/LocalAccounts.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/crypto/Crypto.h"
#include "engine/system/Json.h"
#include "engine/system/JsonField.h"

namespace platform {
namespace {

namespace crypto = engine::crypto;
using engine::Json;

constexpr size_t TokenDigits = 32;
constexpr int TokenLifeSeconds = 86400;
constexpr size_t KeyOffset = 8;
constexpr size_t KeyLength = 16;

void Require(bool holds, const char* otherwise) {
    if (!holds) throw std::invalid_argument(otherwise);
}

// A request that lacks a member or holds one of another kind is malformed; the client is told no more.
std::string Text(const Json& object, const char* name) {
    return engine::JsonField(object)[name].Text();
}

int64_t WholeNumber(const Json& object, const char* name) {
    const auto number = engine::WholeNumber(engine::JsonField(object)[name].Value());
    Require(number.has_value(), "not a whole number");
    return *number;
}

Json Accepted(Json data) {
    return {{"code", 0}, {"msg", "ok"}, {"data", std::move(data)}};
}

constexpr int RefusedCode = 401;

// What a client sends is as much outside input here as a reply is to the client.
Json Read(const std::string& text) {
    return engine::ReadJson(text, engine::JsonLimit::Reply);
}

// How each path is answered: from the request, and the caller that the business server's requests name, read
// only where a path asks for it.
using Rule = Json (*)(LocalAccounts& accounts, const Json& request, const std::string& caller);
const std::pair<std::string_view, Rule> Rules[] = {
    {"/api/rt",
     [](LocalAccounts& accounts, const Json& request, const std::string&) { return accounts.RequestToken(request); }},
    {"/login/third",
     [](LocalAccounts& accounts, const Json& request, const std::string&) { return accounts.LoginVisitor(request); }},
    {"/api/user_info",
     [](LocalAccounts& accounts, const Json& request, const std::string&) { return accounts.UserInfo(request); }},
    {"/ostrak/user/assets/take", [](LocalAccounts& accounts, const Json& request,
                                    const std::string& caller) { return accounts.TakeGems(request, Read(caller)); }},
    {"/ostrak/common/queryCasInfo",
     [](LocalAccounts& accounts, const Json& request, const std::string& caller) {
         return accounts.QueryCasInfo(request, Read(caller));
     }},
};

// Ids follow from the device, so that it is the same visitor in every run.
std::string UnionIdOf(const std::string& openId) {
    return crypto::Md5Hex("union:" + openId);
}

}  // namespace

LocalAccounts::LocalAccounts(std::string clientId, std::string clientSecret)
    : clientId(std::move(clientId)), clientSecret(std::move(clientSecret)) {}

std::vector<std::string> LocalAccounts::Paths() {
    std::vector<std::string> paths;
    for (const auto& [path, rule] : Rules) paths.emplace_back(path);
    return paths;
}

std::string LocalAccounts::Answer(std::string_view path, const std::string& body, const std::string& caller) {
    Json reply;
    try {
        const auto rule = std::ranges::find(Rules, path, [](const auto& entry) { return entry.first; });
        if (rule == std::end(Rules)) throw std::invalid_argument("no such request");
        reply = rule->second(*this, Read(body), caller);
    } catch (const std::invalid_argument& refusal) {
        reply = {{"code", RefusedCode}, {"msg", refusal.what()}};
    } catch (const std::exception&) {
        reply = {{"code", RefusedCode}, {"msg", "malformed request"}};
    }
    return reply.dump();
}

Json LocalAccounts::RequestToken(const Json& request) {
    Require(Text(request, "clientId") == clientId, "unknown client");
    const std::string signedText =
        fmt::format("{}_{}_{}_{}", clientId, clientSecret, Text(request, "action"), Text(request, "timestamp"));
    Require(Text(request, "sign") == crypto::Md5Hex(signedText), "wrong sign");

    std::lock_guard lock(mutex);
    return Accepted({{"requestToken", *unusedRequestTokens.insert(crypto::RandomHex(TokenDigits)).first}});
}

Json LocalAccounts::LoginVisitor(const Json& request) {
    Require(Text(request, "client_id") == clientId, "unknown client");
    const std::string key = clientSecret.substr(KeyOffset, KeyLength);
    const Json claim =
        engine::ReadJson(crypto::Decrypt(crypto::Cipher::Aes128, crypto::FromBase64(Text(request, "code")), key),
                         engine::JsonLimit::Reply);
    Require(Text(claim, "deviceId") == Text(request, "deviceId"), "the code is another device's");

    std::lock_guard lock(mutex);
    Require(unusedRequestTokens.erase(Text(claim, "requestToken")), "wrong request token");
    const std::string accessToken = crypto::RandomHex(TokenDigits);
    const std::string openId = openIdByAccessToken[accessToken] = crypto::Md5Hex("open:" + Text(claim, "deviceId"));
    return {
        {"access_token", accessToken},
        {"refresh_token", crypto::RandomHex(TokenDigits)},
        {"openid", openId},
        {"scope", Text(request, "scope")},
        {"token_type", "bearer"},
        {"expires_in", TokenLifeSeconds},
    };
}

Json LocalAccounts::UserInfo(const Json& request) {
    const std::string openId = Text(request, "openid");
    std::lock_guard lock(mutex);
    const auto issued = openIdByAccessToken.find(Text(request, "access_token"));
    Require(issued != openIdByAccessToken.end() && issued->second == openId, "wrong access token");
    return Accepted(
        {{"nickName", "Visitor"}, {"gender", ""}, {"avatar", ""}, {"openId", openId}, {"unionid", UnionIdOf(openId)}});
}

Json LocalAccounts::TakeGems(const Json& request, const Json& caller) const {
    Require(Text(caller, "clientKey") == clientId, "unknown client");
    const std::string userId = engine::JsonField(caller)["userId"].IsNull() ? "" : Text(caller, "userId");
    // The client signs the data with its members in the order of their names.
    const nlohmann::json sortedData = engine::JsonField(request)["data"].Value();
    const std::string signedText = fmt::format("{}:{}:{}:{}:{}", clientId, clientSecret, userId, sortedData.dump(),
                                               WholeNumber(request, "timestamp"));
    Require(Text(request, "sign") == crypto::Md5Hex(signedText), "wrong sign");
    return Accepted(nullptr);
}

Json LocalAccounts::QueryCasInfo(const Json& request, const Json& caller) const {
    Require(Text(caller, "clientKey") == clientId, "unknown client");
    return Accepted({{"casId", UnionIdOf(Text(request, "openId"))}});
}

}  // namespace platform
