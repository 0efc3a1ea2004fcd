#pragma once

#include "core/Prelude.h"
#include "net/account/Replies.h"

namespace game {

// The three requests of a visitor's login at the account service. A step that fails completes with the empty text or
// without a record; a reply counts by the value taken from it, not by its code.
class CasLogin {
public:
    static void GetRequestToken(Callback<std::string> onCompleted);
    static void LoginVisitorInner(const std::string& requestToken, Callback<std::optional<LoginData>> onCompleted);
    // Completes with the account's union id.
    static void GetUserInfo(const std::string& accessToken, const std::string& openId,
                            Callback<std::string> onCompleted);

    static std::string GenerateMD5(const std::string& txt);
    // Proves to an account service that the holder of `secret` got the request token. The device login uses it too.
    static std::string LoginCode(const std::string& requestToken, const std::string& deviceId,
                                 const std::string& secret);

private:
    static std::string AesEncrypt(const std::string& str, const std::string& key);
    static int64_t TimeStamp();
};

}  // namespace game
