#pragma once

#include "core/files/JsonMembers.h"

namespace game {

// The envelope of most replies of the account service and the business server.
template <class T>
struct Ret {
    int code = 0;
    std::string msg;
    std::optional<T> data;
    JSON_MEMBERS(code, msg, data);
};

struct RequestTokenData {
    std::string requestToken;
    JSON_MEMBERS(requestToken);
};

// The one reply that comes without an envelope.
struct LoginData {
    std::string access_token;
    std::string refresh_token;
    std::string openid;
    std::string scope;
    std::string token_type;
    int64_t expires_in = 0;
    JSON_MEMBERS(access_token, refresh_token, openid, scope, token_type, expires_in);
};

struct UserInfoData {
    std::string nickName;
    std::string gender;
    std::string avatar;
    std::string openId;
    std::string unionid;
    JSON_MEMBERS(nickName, gender, avatar, openId, unionid);
};

struct CasData {
    std::string casId;
    JSON_MEMBERS(casId);
};

}  // namespace game
