#pragma once

namespace game {

// The paths of the account service.
struct Api {
    static constexpr const char* CasRequestToken = "/api/rt";
    static constexpr const char* CasVisitorLogin = "/login/third";
    static constexpr const char* CasUserInfo = "/api/user_info";
};

}  // namespace game
