#include "core/utils/Tools.h"
#include "engine/system/Files.h"
#include "net/GameServerTest.h"
#include "net/account/LoginManager.h"
#include "net/store/MyStoreManager.h"

namespace game {
namespace {

using RepliesInTheLogTest = GameServerTest;

// Whatever a server sends, the log shows a readable line of it: a long reply cut short, of one that is not text
// only its size, and its line ends as escapes, so that it cannot pass for lines of the log's own, at any level.
TEST_F(RepliesInTheLogTest, AreCutShortAndShowOnlyTheirSizeWhenTheyAreNotText) {
    std::string binary;
    for (int byte = 0; byte < 256; ++byte) binary += static_cast<char>(byte);
    std::string longText = R"({"code":0,"msg":")";
    for (int letter = 0; letter < 40000; ++letter) longText += "矿";
    longText += R"("})";
    // A refusal quotes the server's message, which holds a line end once read.
    const std::string forged = R"({"code":1,"msg":"no\n[error] forged","message":"no\n[error] forged"})";
    const std::pair<const char*, std::function<void()>> requests[] = {
        {"/ostrak/user/assets/take",
         [] { MyStoreManager::Instance().RecordGem(MyStoreManager::PayAction::Ad, "", 5); }},
        {"/api/user_info", [] { LoginManager::Instance().InitLoginAction({}); }},
        {"/api/rt", [this] { LogIn(); }},
        {"/user/v1/info", [this] { LogIn(); }},
    };
    for (const auto& [path, send] : requests) {
        for (const std::string& body : {binary, longText, forged}) {
            SCOPED_TRACE(fmt::format("{} {} bytes", path, body.size()));
            Restart();
            server.On(path, Reply{body});
            send();
            Step(5);
            TakeErrors();
            const std::string log = Files::Read(options.dataFolder / "brennock.log");
            for (const std::string& line : Tools::Split(log, '\n')) EXPECT_LT(line.size(), 1024u);
            EXPECT_EQ(log.find_first_of(std::string("\0\x01\x1b\x7f\xff", 5)), log.npos);
            EXPECT_TRUE(Log::IsText(log)) << "cut inside a letter";
            for (const std::string& line : Tools::Split(log, '\n')) EXPECT_FALSE(line.starts_with("[error] forged"));
            if (body == forged) continue;
            EXPECT_NE(log.find(body == binary ? "(256 bytes, not text)" : "(120019 bytes in all)"), log.npos);
        }
    }
}

}  // namespace
}  // namespace game
