#pragma once

#include "core/singletons/Singleton.h"
#include "net/server/RespType.h"

namespace engine {
class Sprite;
}

namespace game {

class EventArgs;

// The tokens of a visitor's login, each as the text of the reply's member.
struct AccountResponseInfo {
    std::string access_token;
    std::string refresh_token;
    std::string openid;
    std::string scope;
    std::string token_type;
    std::string expires_in;
    JSON_MEMBERS(access_token, refresh_token, openid, scope, token_type, expires_in);
};

// The fields that every request to the game server carries, in their order.
struct AccountRequstInfo {
    std::string clientKey;
    std::string versionName;
    int versionCode = 0;
    std::string openId;
    std::string accessToken;
    int64_t timestamp = 0;
    std::string clientType;
    std::string sign;
    JSON_MEMBERS(clientKey, versionName, versionCode, openId, accessToken, timestamp, clientType, sign);
};

// The device's account at the game server: its login, its tokens and its user record. This is another client of the
// account services than LoginManager, with its own id, secret and address, and it speaks in forms. Main thread only.
class AccountManager : public Singleton<AccountManager> {
public:
    static constexpr const char* RT_ACTION = "androidDevice";
    static constexpr const char* PROVIDER = "androidDevice";
    static constexpr const char* CLIENT_TYPE = "Android";

    static std::string CLIENT_ID();
    static std::string LOGIN_URL_DEV();
    static std::string LOGIN_URL_ONLINE();
    static std::string LOGIN_URL();

    // Ends in exactly one of the two.
    void LoginVistor(Callback<> OnSuccess, Callback<> OnFailed);
    // Quits, and makes the next run another visitor.
    void ChangeAccount();
    // Sets the account's fields in a request's form. Throws before a login.
    void AddAccountForm(JsonValue& form) const;

    // What the two steps of the login take from their replies. Each throws for a reply that refuses the step or
    // lacks what it needs.
    static std::string RequestTokenOf(const JsonValue& reply);
    static AccountResponseInfo TokensOf(const JsonValue& reply);

    std::string accessToken() const { return info ? info->access_token : ""; }
    std::string GetUserID() const { return user_info ? user_info->userUid : ""; }
    std::string GetNickName() const { return user_info ? user_info->nickName : ""; }
    int GetLevel() const { return user_info ? user_info->level : -1; }
    std::string GetVistorId() const { return visitorUserUid; }
    int GetUserProgressInt() const { return user_info ? user_info->userGuideProgress : 0; }
    bool tutorial() const { return user_info && !user_info->isFinishUserGuide; }
    const Asset<Sprite>& Profile() const { return profile; }

    void GuideComplete();
    void OnLevelUp(const EventArgs& args);

    bool temp_tutorial_complete = false;
    bool willGoVisitFirst = false;

private:
    static std::string CLIENT_SECRET();
    static std::string DECICE_ID_ADDED();

    void GetRequestToken(Callback<> onToken, Callback<> onFailed);
    void LoginVisitorInner(Callback<> onLoggedIn, Callback<> onFailed);
    void RequestUserInfo(Callback<> onStored, Callback<> onFailed);
    void OnUserInfoRp(RespType::UserInfo record);

    Asset<Sprite> profile;
    std::string requestToken;
    std::optional<AccountResponseInfo> info;
    std::string sign;
    std::optional<RespType::UserInfo> user_info;
    std::string visitorUserUid;
};

}  // namespace game
