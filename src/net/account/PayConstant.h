#pragma once

#include "net/Constant.h"

namespace game {

// Who the game is to the account service. The gem report signs with the same id and secret.
struct PayConstant {
    struct Cas {
        static constexpr const char* CasParamAction = "androidDevice";
        static constexpr const char* CasParamProvider = "androidDevice";

        static std::string CasBaseUrl() { return Constant::CasBaseUrl(); }
        static std::string CasClientId() { return engine::Settings::Text("client_id"); }
        static std::string CasClientSecret() { return engine::Settings::Text("client_secret"); }
    };
};

}  // namespace game
