#pragma once

#include "net/Constant.h"

namespace game {

inline const engine::SettingAsk ClientId{"client_id", "names the game to the account service"};
inline const engine::SettingAsk ClientSecret{"client_secret", "signs the game's requests to the account service"};

// Who the game is to the account service. The gem report signs with the same id and secret.
struct PayConstant {
    struct Cas {
        static constexpr const char* CasParamAction = "androidDevice";
        static constexpr const char* CasParamProvider = "androidDevice";

        static std::string CasBaseUrl() { return Constant::CasBaseUrl(); }
        static std::string CasClientId() { return engine::Settings::Text(ClientId); }
        static std::string CasClientSecret() { return engine::Settings::Text(ClientSecret); }
    };
};

}  // namespace game
