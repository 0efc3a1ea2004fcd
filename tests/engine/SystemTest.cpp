#include <gmock/gmock.h>

#include "engine/assets/Csv.h"
#include "engine/assets/Localization.h"
#include "engine/base/Log.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "engine/system/Settings.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using SystemTest = EngineTest;

TEST_F(SystemTest, SettingsAreOverriddenByMemberAndBadOnesRefusedWithoutShowingKeys) {
    const std::string shippedKey = Settings::Text("data_key");
    OverrideSettings(R"({"save_key": "0123456789abcdef"})");
    Restart();
    EXPECT_EQ(Settings::Text("save_key"), "0123456789abcdef");
    EXPECT_EQ(Settings::Text("data_key"), shippedKey);

    const std::pair<const char*, const char*> cases[] = {
        {R"({"save_key": "secret)", "not valid JSON"},  {"[]", "JSON object"},
        {R"({"save_key": "secret"})", "16 characters"}, {R"({"account_url": 5})", "must be a string"},
        {R"({"acount_url": ""})", "no setting"},
    };
    for (const auto& [json, why] : cases) {
        OverrideSettings(json);
        EXPECT_THAT([&] { Restart(); }, ThrowsMessage<FatalError>(AllOf(HasSubstr("settings.json"), HasSubstr(why),
                                                                        Not(HasSubstr("secret")))));
    }
}

TEST_F(SystemTest, PreferencesOutlastTheRunAndADamagedFileIsLeftAlone) {
    Preferences::SetString("name", "矿工");
    Preferences::SetInt("count", 3);
    Restart();
    EXPECT_EQ(Preferences::GetString("name"), "矿工");
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);

    const auto file = options.dataFolder / "preferences.json";
    Files::Write(file, "{\"name");
    EXPECT_THAT([&] { Restart(); }, ThrowsMessage<FatalError>(HasSubstr(file.string())));
    EXPECT_EQ(Files::Read(file), "{\"name");
}

TEST(CsvTest, ReadsQuotedCellsAndKeepsLineNumbers) {
    const auto rows = ParseCsv("a,\"b,\"\"c\"\"\nd\",\r\n\n# note\nlast");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_THAT(rows[0].cells, ElementsAre("a", "b,\"c\"\nd", ""));
    EXPECT_EQ(rows[1].line, 5);
    EXPECT_THROW(ParseCsv("a,\"b"), std::runtime_error);
}

TEST_F(SystemTest, TextsFollowTheLanguage) {
    ReplaceResource("text/test.csv", "term,en,zh\nTest/level,Level {0},{0}级\n");
    Restart();
    EXPECT_EQ(Localization::Format("Test/level", 3), "Level 3");
    Localization::SetLanguage(Language::ChineseSimplified);
    EXPECT_EQ(Localization::Format("Test/level", 3), "3级");
    EXPECT_EQ(Localization::Get("Test/none"), "Test/none");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace engine
