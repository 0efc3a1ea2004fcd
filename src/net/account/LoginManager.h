#pragma once

#include "core/singletons/Singleton.h"

namespace game {

// Logs the device in as a visitor at every start, and keeps the account's user id for the gem reports.
class LoginManager : public Singleton<LoginManager> {
public:
    // Completes once: with true, or with false when the run's retries are used up.
    void InitLoginAction(Callback<bool> loginCallBack);

    std::string UnionId;  // empty until a login has succeeded
    std::string AccessToken;

private:
    void LoginVisitor(const std::string& requestToken, Callback<std::string> onUnionId);
    void EndAttempt(const std::string& unionId, Callback<bool> loginCallBack);

    int _reLoginCount = 0;
};

}  // namespace game
