/*
 * Gives a test an engine that talks to a loopback server under fixed credentials and a fixed time.
 * SetUp goes through RestartAgainst, which writes the server's address and the credentials into
 * the settings, restarts, and then sets the clock, in that order. A test can call RestartAgainst
 * again to point the engine elsewhere. Afterwards it reads what was sent from Paths and what was
 * answered from results, which NoteResult's callbacks fill.
 */
#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/Prelude.h"
#include "core/files/JsonMembers.h"
#include "engine/crypto/Crypto.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace game {

using testing::ElementsAre;
using testing::IsEmpty;
using Reply = LoopbackServer::Reply;

// A bare engine whose every server address is one loopback server, with known credentials and a known clock.
class ServerTest : public EngineTest {
protected:
    static constexpr const char* clientId = "11111111111111111111111111111111";
    static constexpr const char* secret = "00000000abcdef0123456789ffffffff";
    // These are characters 8 to 23 of secret, 16 in all, which is the length of an AES-128 key.
    static constexpr const char* codeKey = "abcdef0123456789";
    // The time lies 600 ms past a whole second: cutting to seconds gives 1700000000 while rounding
    // gives 1700000001, so the two can be told apart.
    static constexpr std::chrono::milliseconds start{1700000000600};

    void SetUp() override { RestartAgainst(server.Url()); }

    void RestartAgainst(const std::string& url) {
        JsonValue settings{{"client_id", clientId},
                           {"client_secret", secret},
                           {"device_client_id", clientId},
                           {"device_client_secret", secret}};
        for (const char* name : {"account_url", "business_url", "server_url_jyx", "device_login_url_dev"})
            settings[name] = url;
        OverrideSettings(settings.dump());
        Restart();
        Time::Simulate(std::chrono::system_clock::time_point(start));
    }

    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& request : server.Requests()) paths.push_back(request.path);
        return paths;
    }

    // The claim is put together as text because the encrypted result depends on every byte,
    // including the order of the members. Token and device id go in unescaped, so they must not
    // contain quotes or backslashes.
    static std::string ExpectedLoginCode(const std::string& token, const std::string& deviceId) {
        const std::string claim =
            R"({"requestToken":")" + token + R"(","userName":"","nickName":"","deviceId":")" + deviceId + R"("})";
        return crypto::ToBase64(crypto::Encrypt(crypto::Cipher::Aes128, claim, codeKey));
    }

    Callback<bool> NoteResult() {
        return {WholeRun(), [this](bool result) { results.push_back(result); }};
    }

    LoopbackServer server;
    std::vector<bool> results;
};

}  // namespace game
