#pragma once

#include <string>

#include "engine/system/Settings.h"

namespace game {

// The base addresses of the business server and of the account service, from the settings.
struct Constant {
    enum class Env { DEV, PRO };

    static std::string BaseUrl() { return engine::Settings::Text("business_url"); }
    static std::string CasBaseUrl() { return engine::Settings::Text("account_url"); }
    static Env GetEnv() { return Env::PRO; }
};

}  // namespace game
