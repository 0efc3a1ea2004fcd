#include <gmock/gmock.h>

#include <fstream>
#include <thread>

#include "engine/system/Files.h"
#include "game_support/GameTest.h"
#include "support/LoopbackServer.h"

namespace game {
namespace {

using Reply = LoopbackServer::Reply;

// The process's figure in MB, such as "VmHWM", the peak of its resident memory.
long MemoryMb(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(name + ":")) return std::stol(line.substr(name.size() + 1)) / 1024;
    }
    return -1;
}

// The real game, logging in at a server of the test's own that answers badly, or not at all.
class HostileLoginTest : public GameTest {
protected:
    // A profile past the guide, made while the game's own local service answers.
    void SetUp() override {
        Restart();
        Play("prepare 1");
        OverrideSettings(fmt::format(R"({{"account_url":"{0}","business_url":"{0}"}})", server.Url()));
        waitForThreads = false;
    }

    LoopbackServer server;
};

TEST_F(HostileLoginTest, NeitherSwellsTheGameNorItsLogNorHoldsUpTheMenu) {
    const std::string piece(64 << 10, '{');
    const std::tuple<const char*, Reply, const char*> replies[] = {
        {"50 MB", Reply::Repeated(piece, 800), "the reply is longer than 1048576 bytes"},
        {"endless", Reply::Repeated(piece, 0), "the reply is longer than 1048576 bytes"},
        {"silent", Reply::Hang(), "Timeout was reached"},
        {"closing", Reply::Close(), "Transferred a partial file"},
    };
    // The settings button is on the map page alone.
    const std::pair<const char*, bool> clicks[] = {
        {"UIMain/StoreTab", false}, {"UIMain/TalentTab", false}, {"UIMain/MapTab", true}};
    constexpr int Attempts = 4;
    for (const auto& [kind, reply, reason] : replies) {
        SCOPED_TRACE(kind);
        server.On("/api/rt", reply);
        Restart();
        driver->Until("UIMain");
        // Each failed attempt at the request token logs one error; the login gives up after the fourth.
        int failed = 0;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        for (size_t click = 0; failed < Attempts; ++click) {
            ASSERT_LT(std::chrono::steady_clock::now(), giveUp);
            const auto& [tab, offersSettings] = clicks[click % std::size(clicks)];
            driver->Tap(tab);
            EXPECT_TRUE(WaitUntil([&] { return playtest::IsShown("UIMain/Settings") == offersSettings; }, 1)) << tab;
            for (const std::string& error : TakeErrors()) {
                EXPECT_THAT(error, testing::StartsWith("==POST==Error:\t HTTPRequest:"));
                ++failed;
            }
            // About as fast as a player clicks; the servers' time runs on meanwhile.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        const std::string log = Files::Read(options.dataFolder / "brennock.log");
        EXPECT_NE(log.find(reason), log.npos);
        const auto logBytes = log.size();
        fmt::print("{}: peak {} MB, now {} MB, log {} bytes\n", kind, MemoryMb("VmHWM"), MemoryMb("VmRSS"), logBytes);
        EXPECT_LT(MemoryMb("VmHWM"), 600);
        EXPECT_LT(logBytes, 2u << 20);
        EXPECT_EQ(failed, Attempts);
    }
}

}  // namespace
}  // namespace game
