/*
 * Starts the ads and then the login, whose callback posts the Login event only when it reports
 * success.
 */
#include "sdk/SDKManager.h"

#include "core/events/EventManager.h"
#include "net/account/LoginManager.h"
#include "sdk/ads/QuvAdManager.h"

namespace game {

void SDKManager::Init() {
    QuvAdManager::Instance().Init();
    const auto announce = [](bool loggedIn) {
        if (loggedIn) EventManager::Instance().PostEvent(GameEventType::Login);
    };
    LoginManager::Instance().InitLoginAction({this, announce});
}

}  // namespace game
