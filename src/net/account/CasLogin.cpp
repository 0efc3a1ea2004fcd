#include "net/account/CasLogin.h"

#include "core/time/DateTime.h"
#include "engine/crypto/Crypto.h"
#include "net/Api.h"
#include "net/account/NetWorkUtil.h"
#include "net/account/PayConstant.h"
#include "net/tools/QuvTools.h"

namespace game {
namespace {

using Cas = PayConstant::Cas;

// The part of the client secret that enciphers the login code.
constexpr size_t KeyOffset = 8;
constexpr size_t KeyLength = 16;

template <class Data>
void PostForText(const char* path, const JsonValue& body, std::string Data::*wanted,
                 Callback<std::string> onCompleted) {
    const auto take = [wanted, onCompleted](const std::optional<Ret<Data>>& reply) {
        onCompleted(reply && reply->data ? *reply->data.*wanted : "");
    };
    NetWorkUtil::DoPost<Ret<Data>>(Cas::CasBaseUrl() + path, body, {WholeRun(), take});
}

}  // namespace

void CasLogin::GetRequestToken(Callback<std::string> onCompleted) {
    NetWorkUtil::StartOrFail(Api::CasRequestToken,
                             [&] {
                                 const std::string stamp = std::to_string(TimeStamp());
                                 const std::string sign =
                                     GenerateMD5(fmt::format("{}_{}_{}_{}", Cas::CasClientId(), Cas::CasClientSecret(),
                                                             Cas::CasParamAction, stamp));
                                 const JsonValue body{{"clientId", Cas::CasClientId()},
                                                      {"action", Cas::CasParamAction},
                                                      {"timestamp", stamp},
                                                      {"sign", sign}};
                                 PostForText(Api::CasRequestToken, body, &RequestTokenData::requestToken, onCompleted);
                             },
                             {onCompleted.GetOwner(), [onCompleted] { onCompleted(""); }});
}

void CasLogin::LoginVisitorInner(const std::string& requestToken, Callback<std::optional<LoginData>> onCompleted) {
    // Made inside the completion of the step before: the device's tools are reached here for the first time.
    NetWorkUtil::StartOrFail(Api::CasVisitorLogin,
                             [&] {
                                 const std::string deviceId = QuvTools::Instance().GetDeviceId();
                                 const JsonValue body{
                                     {"client_id", Cas::CasClientId()},
                                     {"provider", Cas::CasParamProvider},
                                     {"code", LoginCode(requestToken, deviceId, Cas::CasClientSecret())},
                                     {"scope", "userinfo_full"},
                                     {"deviceId", deviceId},
                                 };
                                 NetWorkUtil::DoPost<LoginData>(Cas::CasBaseUrl() + Api::CasVisitorLogin, body,
                                                                onCompleted);
                             },
                             {onCompleted.GetOwner(), [onCompleted] { onCompleted(std::nullopt); }});
}

void CasLogin::GetUserInfo(const std::string& accessToken, const std::string& openId,
                           Callback<std::string> onCompleted) {
    NetWorkUtil::StartOrFail(Api::CasUserInfo,
                             [&] {
                                 const JsonValue body{{"access_token", accessToken}, {"openid", openId}};
                                 PostForText(Api::CasUserInfo, body, &UserInfoData::unionid, onCompleted);
                             },
                             {onCompleted.GetOwner(), [onCompleted] { onCompleted(""); }});
}

std::string CasLogin::GenerateMD5(const std::string& txt) {
    return crypto::Md5Hex(txt);
}

std::string CasLogin::LoginCode(const std::string& requestToken, const std::string& deviceId,
                                const std::string& secret) {
    const JsonValue claim{{"requestToken", requestToken}, {"userName", ""}, {"nickName", ""}, {"deviceId", deviceId}};
    return AesEncrypt(claim.dump(), secret.substr(KeyOffset, KeyLength));
}

std::string CasLogin::AesEncrypt(const std::string& str, const std::string& key) {
    return str.empty() ? "" : crypto::ToBase64(crypto::Encrypt(crypto::Cipher::Aes128, str, key));
}

int64_t CasLogin::TimeStamp() {
    // The service takes the wall clock's reading, not UTC.
    return std::chrono::round<std::chrono::seconds>(ToLocalTime(Time::UtcNow()).time_since_epoch()).count();
}

}  // namespace game
