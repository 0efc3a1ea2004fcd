/*
 * Tests the stored preferences and the table of translated texts, which meet in the "UserLanguage"
 * key: the language manager keeps its choice there and reads it again in later runs. A test puts
 * its table in place with ReplaceResource, restarts the engine and calls LanguageManager::Init,
 * and only then asks for texts. Errors logged on the way are collected with TakeErrors.
 */
#include <gmock/gmock.h>

#include "core/files/LanguageManager.h"
#include "core/files/PrefsManager.h"
#include "engine/assets/Assets.h"
#include "support/EngineTest.h"
#include "support/Savings.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Preferences : public EngineTest {};

TEST_F(Preferences, AnEmptyKeyIsRefusedAndReadsItsDefaultOrFalse) {
    auto& prefs = PrefsManager::Instance();
    prefs.SaveString("", "lost");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("PrefersManager key cant be null")));
    EXPECT_FALSE(prefs.IsExist(""));
    EXPECT_EQ(prefs.GetString("", "fallback"), "fallback");
    // The default of true is not used here: an empty key reads as false, whereas the missing but
    // valid key below does get its default.
    EXPECT_FALSE(prefs.GetBool("", true));
    TakeErrors();

    EXPECT_TRUE(prefs.GetBool("missing", true));
    prefs.SaveBool("flag", false);
    // A flag is kept as a whole number, so false reads back as a stored 0 and not as the default
    // 7.
    EXPECT_EQ(prefs.GetInt("flag", 7), 0);
    EXPECT_FALSE(prefs.GetBool("flag", true));
    prefs.SaveBool("flag", true);
    EXPECT_EQ(prefs.GetInt("flag"), 1);

    // They outlive the run.
    prefs.SaveString("word", "kept");
    Restart();
    EXPECT_EQ(PrefsManager::Instance().GetString("word"), "kept");
    EXPECT_TRUE(PrefsManager::Instance().GetBool("flag"));
}

// Follows one stored language through three calls of Init: none stored yet, one stored that
// differs from the system's, and one deleted.
TEST_F(Preferences, TheFirstRunKeepsTheSystemLanguageAndItsColumnIsRead) {
    ReplaceResource("config/Localization.txt",
                    "Hello,Text,x,Hello,你好\n"
                    "\n"
                    "OnlyChinese,Text,x,,只有中文\n"
                    "Count,Text,x,{0} left,剩{0}\n"
                    "Note,Other\n");
    options.language = Language::ChineseSimplified;
    Restart();
    LanguageManager::Init();
    // Init has written the choice itself: 40 stands for simplified Chinese, as 10 does for English
    // further down.
    EXPECT_EQ(PrefsManager::Instance().GetInt("UserLanguage"), 40);
    EXPECT_EQ(LanguageManager::GetStr("Hello"), "你好");

    // The stored choice wins over a system that has changed since.
    options.language = Language::English;
    Restart();
    LanguageManager::Init();
    EXPECT_EQ(LanguageManager::GetStr("Hello"), "你好");

    // Without the stored choice, Init takes the system's language again, now English. No restart
    // is needed for that.
    PrefsManager::Instance().DeleteKey("UserLanguage");
    LanguageManager::Init();
    EXPECT_EQ(PrefsManager::Instance().GetInt("UserLanguage"), 10);
    EXPECT_EQ(LanguageManager::GetStr("Hello"), "Hello");
    // The English cell of this line is empty, so the Chinese text is given instead of an empty
    // one.
    EXPECT_EQ(LanguageManager::GetStr("OnlyChinese"), "只有中文");
    EXPECT_EQ(LanguageManager::GetStrFormat("Count", 3), "3 left");
    // Three ways to have no text: an empty key, a line that ends after its second cell, and a key
    // that no line has. Each gives ErrorTest, with arguments or without.
    for (const std::string unknown : {"", "Note", "Nowhere"}) {
        EXPECT_EQ(LanguageManager::GetStr(unknown), LanguageManager::ErrorTest) << unknown;
        EXPECT_EQ(LanguageManager::GetStrFormat(unknown, 3), LanguageManager::ErrorTest) << unknown;
    }
}

TEST_F(Preferences, ADamagedLanguageTableEndsTheStartNamingItsLine) {
    const std::pair<std::string, const char*> cases[] = {
        {"Key,Kind,Note,English,Chinese\nHello,Text,x,Hello,你好\nShort,Text\n",
         "line 3 has 2 cells, not the 4 of key, kind, note and English"},
        {"Hello,Text,x,Hello,你好\nOnlyChinese,Text,x,\n",
         "line 2 has 4 cells, not the 5 of key, kind, note, English and Chinese"},
        {"Hello,Text,x,Hello,你好\n\nHello,Text,x,Hi,嗨\n", "line 3 gives the key of line 1 again"},
        {"Lone\n", "line 1 has 1 cell, not the 2 of key and kind"},
        {std::string(2 << 20, ','), "it is longer than the 1,048,576 bytes that such a file may hold"},
    };
    for (const auto& [table, why] : cases) {
        SCOPED_TRACE(why);
        ReplaceResource("config/Localization.txt", table);
        Restart();
        EXPECT_THAT([] { LanguageManager::Init(); }, testing::Throws<FatalError>());
        EXPECT_EQ(FatalMessage(), Assets::Path("config/Localization.txt").string() + ": " + why);
        TakeErrors();
    }
    // The reader keeps its limit whoever hands it the text, such as a tool or a test.
    EXPECT_THAT([] { LanguageManager::ReadTable("Hello,Text,x,Hello,你好\n" + std::string(1 << 20, '\n')); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::StrEq("it is longer than the 1,048,576 bytes that a table of texts may hold")));
    // Whatever line ends the editor saved, with a byte-order mark or without, the lines are the same and the
    // last one needs no line end.
    for (const auto& [mark, end] : support::Savings) {
        SCOPED_TRACE(testing::PrintToString(std::string(mark) + std::string(end)));
        const std::string table = fmt::format("{0}Hello,Text,x,Hello,你好{1}{1}Last,Text,x,Last,末", mark, end);
        ReplaceResource("config/Localization.txt", table);
        Restart();
        LanguageManager::Init();
        EXPECT_EQ(LanguageManager::GetStr("Hello"), "Hello");
        EXPECT_EQ(LanguageManager::GetStr("Last"), "Last");
        ReplaceResource("config/Localization.txt", fmt::format("{}{}Hello,Text,x,Hi,嗨", table, end));
        Restart();
        EXPECT_THAT([] { LanguageManager::Init(); }, testing::Throws<FatalError>());
        EXPECT_EQ(FatalMessage(),
                  Assets::Path("config/Localization.txt").string() + ": line 4 gives the key of line 1 again");
        TakeErrors();
    }
    // A text whose places do not fit its arguments stands as it is.
    ReplaceResource("config/Localization.txt", "Count,Text,x,{1} left,剩{1}\n");
    Restart();
    LanguageManager::Init();
    EXPECT_EQ(LanguageManager::GetStrFormat("Count", 3), "{1} left");
}

}  // namespace
}  // namespace game
