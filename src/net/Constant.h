#pragma once

#include <string>

#include "engine/system/Settings.h"

namespace game {

inline const engine::SettingAsk BusinessUrl{"business_url", "addresses the business server, empty for the game's own"};
inline const engine::SettingAsk AccountUrl{"account_url", "addresses the account service, empty for the game's own"};

// The base addresses of the business server and of the account service, from the settings.
struct Constant {
    enum class Env { DEV, PRO };

    static std::string BaseUrl() { return engine::Settings::Text(BusinessUrl); }
    static std::string CasBaseUrl() { return engine::Settings::Text(AccountUrl); }
    static Env GetEnv() { return Env::PRO; }
};

}  // namespace game
