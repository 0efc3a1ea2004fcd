/*
 * Checks the line that a reply of the wrong shape leaves in the log. Each row of a table names who
 * asks, the path, the spoiled reply and the exact line expected; the test restarts the game for
 * it, sends that one request and compares both the log file and the errors. The login chain and
 * the device login share paths such as /api/rt but read the replies by different rules, so a path
 * can appear under both.
 */
#include "core/utils/Tools.h"
#include "engine/system/Files.h"
#include "net/GameServerTest.h"
#include "net/account/LoginManager.h"
#include "net/store/MyStoreManager.h"

namespace game {
namespace {

class RefusedRepliesTest : public GameServerTest {
protected:
    // The run's log, each line without its time and level.
    std::vector<std::string> LoggedLines() const {
        std::vector<std::string> lines;
        // Reads the log file of the current run, so it sees what was written at every level and
        // not just the errors.
        for (const std::string& line : Tools::Split(Files::Read(options.dataFolder / "brennock.log"), '\n')) {
            constexpr size_t LevelFrom = 24;  // after "2026-01-01 00:00:00.000 "
            // The first ": " after the time ends the level. Later ones belong to the message, as
            // in "exception msg: The reply to", and stay in it.
            const size_t text = line.find(": ", LevelFrom);
            // A line without that mark, or one shorter than the time, is kept whole, as find gives
            // npos for both.
            lines.push_back(text == line.npos ? line : line.substr(text + 2));
        }
        return lines;
    }
};

// Who is sent a spoiled reply: the login chain of every start, the gem report, or the device's login at the game
// server, whose last step is the game server's own reply.
enum class Asker { LoginChain, GemReport, DeviceLogin };

// A reply that cannot be read is refused in one line that names the request, the member, what stands there and what
// belongs there. Only the gem report's refusal is no error, as a report may be refused and the game goes on.
TEST_F(RefusedRepliesTest, AreNamedInOneLineOfTheGamesOwnWords) {
    // The refusals of a gem report begin with the same words, so this serves two of the askers.
    // Those of the device login begin in their own way.
    const std::string chain = "login error cause of json deserialization. exception msg: The reply to ";
    // The range of a 32-bit int. The rows try one past each end, 2147483648 and -2147483649, and
    // also -4294967296, which would turn into 0, a success, if it were cut to 32 bits.
    const std::string intRange = "a whole number from -2,147,483,648 to 2,147,483,647";
    struct Case {
        Asker asker;
        const char* path;
        std::string reply;
        std::string line;
    };
    // A member is named by its path from the top, such as data.userInfo.level. Numbers and null
    // are quoted, but a text or a list is only called that, so its content stays out of the log.
    // The login chain does without a code and takes only a text as token; the device login insists
    // on a code and takes a number too. For /user/v1/info the outer reply is read first and the
    // user inside it second, which gives two different openings, and both name the path without
    // its first slash.
    const Case cases[] = {
        {Asker::LoginChain, "/api/rt", R"({"code":0,"data":{"requestToken":7}})",
         chain + "/api/rt cannot be read: data.requestToken is 7, not a text"},
        {Asker::LoginChain, "/api/rt", "<html>", chain + "/api/rt cannot be read: not valid JSON at line 1, column 1"},
        {Asker::LoginChain, "/login/third", R"({"access_token":"TOKEN-A","openid":"o","expires_in":"3600"})",
         chain + "/login/third cannot be read: expires_in is a text, not a whole number"},
        {Asker::LoginChain, "/login/third", "[]",
         chain + "/login/third cannot be read: the document is a list, not an object"},
        {Asker::LoginChain, "/api/user_info", R"({"data":{"unionid":["u"]}})",
         chain + "/api/user_info cannot be read: data.unionid is a list, not a text"},
        {Asker::LoginChain, "/api/user_info", R"({"code":2147483648,"data":{"unionid":"u"}})",
         chain + "/api/user_info cannot be read: code is 2147483648, not " + intRange},

        {Asker::GemReport, "/ostrak/user/assets/take", R"({"code":"0"})",
         chain + "/ostrak/user/assets/take cannot be read: code is a text, not " + intRange},
        {Asker::GemReport, "/ostrak/user/assets/take", R"({"code":0,"msg":5})",
         chain + "/ostrak/user/assets/take cannot be read: msg is 5, not a text"},
        {Asker::GemReport, "/ostrak/user/assets/take", R"({"code":-4294967296})",
         chain + "/ostrak/user/assets/take cannot be read: code is -4294967296, not " + intRange},

        {Asker::DeviceLogin, "/api/rt", R"({"code":0})",
         "request token error. The reply to /api/rt cannot be read: data is missing"},
        {Asker::DeviceLogin, "/api/rt", R"({"code":0,"data":{"requestToken":null}})",
         "request token error. The reply to /api/rt cannot be read: data.requestToken is null, not a text or a number"},
        {Asker::DeviceLogin, "/api/rt", R"({"data":{"requestToken":"TOKEN-R"}})",
         "request token error. The reply to /api/rt cannot be read: code is missing"},
        {Asker::DeviceLogin, "/login/third",
         R"({"access_token":"TOKEN-A","refresh_token":"TOKEN-F","openid":"o","scope":"s","token_type":"t"})",
         "login third error. The reply to /login/third cannot be read: expires_in is missing"},
        {Asker::DeviceLogin, "/login/third", R"({"code":[0]})",
         "login third error. The reply to /login/third cannot be read: code is a list, not a text or a number"},

        {Asker::DeviceLogin, "/user/v1/info", R"({"code":"0"})",
         "The reply to user/v1/info cannot be read: code is a text, not " + intRange},
        {Asker::DeviceLogin, "/user/v1/info", R"({"code":-2147483649})",
         "The reply to user/v1/info cannot be read: code is -2147483649, not " + intRange},
        {Asker::DeviceLogin, "/user/v1/info", "null",
         "The reply to user/v1/info cannot be read: the document is null, not an object"},
        {Asker::DeviceLogin, "/user/v1/info", R"({"code":0,"data":[]})",
         "The reply to user/v1/info cannot be read: data is a list, not an object"},
        {Asker::DeviceLogin, "/user/v1/info", R"({"code":0,"timeStamp":1.5,"data":{}})",
         "The reply to user/v1/info cannot be read: timeStamp is 1.5, not a whole number"},
        {Asker::DeviceLogin, "/user/v1/info", R"({"code":0,"data":{"userInfo":{"level":"3"}}})",
         "The reply to user/v1/info holds no UserInfo: data.userInfo.level is a text, not " + intRange},
        {Asker::DeviceLogin, "/user/v1/info", R"({"code":0,"data":{"userInfo":{"isFinishUserGuide":1}}})",
         "The reply to user/v1/info holds no UserInfo: data.userInfo.isFinishUserGuide is 1, not true or false"},
        {Asker::DeviceLogin, "/user/v1/info", R"({"code":0,"data":{"userInfo":{"level":2147483648}}})",
         "The reply to user/v1/info holds no UserInfo: data.userInfo.level is 2147483648, not " + intRange},
        {Asker::DeviceLogin, "/user/v1/info", R"({"code":0,"data":{"userInfo":["u"]}})",
         "The reply to user/v1/info holds no UserInfo: data.userInfo is a list, not an object"},
    };
    for (const auto& [asker, path, reply, line] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", path, reply));
        // The restart scripts the good login replies again, which clears away what the row before
        // spoiled. The row's own reply therefore has to be set after it.
        Restart();
        server.On(path, Reply{reply});
        // The restart does not script this path, so the chain gets a good reply here unless the
        // row spoils it. Comparing with a std::string compares the letters; two plain pointers
        // would compare addresses.
        server.On("/api/user_info",
                  Reply{path == std::string("/api/user_info") ? reply : R"({"data":{"unionid":"u"}})"});
        switch (asker) {
            case Asker::LoginChain: LoginManager::Instance().InitLoginAction({}); break;
            case Asker::GemReport: MyStoreManager::Instance().RecordGem(MyStoreManager::PayAction::Ad, "", 5); break;
            case Asker::DeviceLogin: LogIn(); break;
        }
        // Enough for the three requests of a login, yet too short for the login chain to try
        // again, which would log the line twice.
        Step(5);
        EXPECT_THAT(LoggedLines(), testing::Contains(line));
        // The whole list is compared, so the refusal is logged as an error once and nothing
        // further up adds a second one.
        EXPECT_EQ(TakeErrors(), asker == Asker::GemReport ? std::vector<std::string>{} : std::vector{line});
        // Some of the spoiled replies carry real-looking tokens beside the faulty member, and the
        // refusal must not quote them.
        EXPECT_FALSE(Logged("TOKEN-"));
    }
}

}  // namespace
}  // namespace game
