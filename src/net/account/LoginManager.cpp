#include "net/account/LoginManager.h"

#include "net/account/CasLogin.h"

namespace game {
namespace {

constexpr int MostRetries = 3;
constexpr float RetrySeconds = 3;

}  // namespace

void LoginManager::InitLoginAction(Callback<bool> loginCallBack) {
    const auto end = [this, loginCallBack](const std::string& unionId) { EndAttempt(unionId, loginCallBack); };
    CasLogin::GetRequestToken({this, [this, end](const std::string& token) { LoginVisitor(token, {this, end}); }});
}

void LoginManager::LoginVisitor(const std::string& requestToken, Callback<std::string> onUnionId) {
    if (requestToken.empty()) return onUnionId("");
    const auto onLogin = [this, onUnionId](const std::optional<LoginData>& login) {
        if (!login || login->openid.empty() || login->access_token.empty()) return onUnionId("");
        AccessToken = login->access_token;
        CasLogin::GetUserInfo(login->access_token, login->openid, onUnionId);
    };
    CasLogin::LoginVisitorInner(requestToken, {this, onLogin});
}

void LoginManager::EndAttempt(const std::string& unionId, Callback<bool> loginCallBack) {
    if (!unionId.empty()) {
        UnionId = unionId;
        Log::Info("unionId:" + Log::Excerpt(unionId));
        loginCallBack(true);
    } else if (_reLoginCount < MostRetries) {
        ++_reLoginCount;
        CallAfter(RetrySeconds, {this, [this, loginCallBack] { InitLoginAction(loginCallBack); }}, TimeMode::Unscaled);
    } else {
        loginCallBack(false);
    }
}

}  // namespace game
