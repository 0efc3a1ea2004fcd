/*
 * Prepares a game whose device login succeeds: a restart sets up ThreadUtil and then
 * NetworkManager, and scripts a good reply for the login's paths. A derived test may spoil one of
 * those replies after the restart and before LogIn, which notes true or false in results.
 */
#pragma once

#include "core/time/ThreadUtil.h"
#include "core/time/TimeManager.h"
#include "net/ServerTest.h"
#include "net/server/AccountManager.h"
#include "net/server/NetworkManager.h"

namespace game {

// The game server's queue as start-up leaves it, and a server that lets the device log in.
class GameServerTest : public ServerTest {
protected:
    void Restart() override {
        ServerTest::Restart();
        ThreadUtil::Init();
        NetworkManager::Init();
        server.On("/api/rt", Reply{R"({"code":0,"data":{"requestToken":"TOKEN-R"}})"});
        server.On("/login/third", Reply{R"({"access_token":"TOKEN-A","refresh_token":"TOKEN-F","openid":"open",
                                            "scope":"s","token_type":"t","expires_in":60})"});
        server.On("/user/v1/info",
                  Reply{R"({"code":0,"data":{"userInfo":{"userUid":"u1","level":3,"visitorUserUid":"v1"}}})"});
    }

    void LogIn() {
        AccountManager::Instance().LoginVistor({WholeRun(), [this] { results.push_back(true); }},
                                               {WholeRun(), [this] { results.push_back(false); }});
        // The login's requests follow one another, as /login/third needs the token that /api/rt
        // gives.
        Step(5);
    }
};

}  // namespace game
