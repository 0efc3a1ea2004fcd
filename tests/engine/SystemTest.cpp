/*
 * Checks what the engine reads from files at its start and keeps between runs: settings,
 * preferences, CSV tables and translated texts. The fixture tests write a file, call Restart so
 * that it is read afresh, and then compare values or the exact wording of the refusal. The CSV and
 * FillPlaces tests need no engine and call the parsers directly. Damaged settings and preferences
 * stop the start with a FatalError, whereas faulty texts are logged and shown unfilled.
 */
#include <gmock/gmock.h>

#include "engine/assets/Csv.h"
#include "engine/assets/Localization.h"
#include "engine/base/Log.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "engine/system/Json.h"
#include "engine/system/Preferences.h"
#include "engine/system/Settings.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;
using SystemTest = EngineTest;

TEST_F(SystemTest, SettingsAreOverriddenByMemberAndBadOnesRefusedWithoutShowingKeys) {
    // Read before the override, to show later that overriding save_key leaves the other members as
    // shipped.
    const std::string shippedKey = Settings::TextNamed("data_key");
    OverrideSettings(R"({"save_key": "0123456789abcdef"})");
    Restart();
    EXPECT_EQ(Settings::TextNamed("save_key"), "0123456789abcdef");
    EXPECT_EQ(Settings::TextNamed("data_key"), shippedKey);

    // One line each, the file in place of {}, with the member and never the value: it may be a key.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"save_key": "secret)", "{}: not valid JSON at line 1, column 21"},
        {"{\r\n  \"save_key\": \"0123456789abcdef\",\r\n  \"save_key\": \"fedcba9876543210\"\r\n}",
         "{}: save_key is written twice"},
        {"[]", "{}: the document is a list, not an object"},
        {R"({"save_key": "secret"})", "{}: save_key is a text, but not one of 16 characters"},
        {R"({"client_id": "0123456789abcdef0123456789abcdeg"})",
         "{}: client_id is a text, but not one of 32 hexadecimal characters"},
        {R"({"client_secret": null})", "{}: client_secret is null, not a text of 32 hexadecimal characters"},
        {R"({"account_url": 5})", "{}: account_url is 5, not a text"},
        {R"({"device_login_online": "secret"})", "{}: device_login_online is a text, not true or false"},
        {R"({"acount_url": ""})", "{}: acount_url is no setting"},
        {R"({"line\nbreak": ""})", R"({}: "line\nbreak" is no setting)"},
        {R"({"bundle_url": [[[["secret"]]]]})", "{}: bundle_url[0][0][0] is nested deeper than 4 levels"},
        {R"({"bundle_url": ")" + std::string(100'000, 'x') + "\"}",
         "cannot read {}: it is longer than the 65,536 bytes that such a file may hold"},
    };
    // Each refusal must match whole, so a secret value slipping into a message would fail the
    // test. Syntax errors point at the place where reading stopped: the first text has 20
    // characters and ends inside a string, hence column 21. In the nested case the document is
    // level 1 and bundle_url level 2, which makes bundle_url[0][0][0] level 5, one too many.
    for (const auto& [json, why] : cases) {
        OverrideSettings(json);
        const std::string line = fmt::format(fmt::runtime(why), options.settingsFile.string());
        // The input is cut to 40 characters for the failure message, as one case holds 100,000.
        EXPECT_THAT([&] { Restart(); }, ThrowsMessage<FatalError>(StrEq(line))) << json.substr(0, 40);
    }
}

// The shipped file is read as strictly, and its settings are of fixed kinds: texts, and true or false for flags.
TEST_F(SystemTest, AShippedSettingOfTheWrongKindStopsTheStartByName) {
    const std::string shipped = Files::Read(Application::ResourceFolder() / "settings.json");
    // Returns the shipped text with one member's value exchanged. It replaces everything from the
    // quoted name up to the next comma, line end or closing brace after the colon, so it suits
    // values that contain none of these. The member must be in the file: otherwise the position is
    // npos and replace throws.
    const auto with = [&](std::string_view member, std::string_view value) {
        std::string text = shipped;
        const std::size_t at = text.find(fmt::format("\"{}\":", member));
        const std::size_t end = text.find_first_of(",\n}", text.find(':', at));
        return text.replace(at, end - at, fmt::format("\"{}\": {}", member, value));
    };
    const std::pair<std::string, std::string> cases[] = {
        {with("account_url", "null"), "account_url is null, not a text"},
        {with("business_url", "80"), "business_url is 80, not a text"},
        {with("device_login_online", "\"false\""), "device_login_online is a text, not true or false"},
        {with("data_key", "\"short\""), "data_key is a text, but not one of 16 characters"},
    };
    for (const auto& [text, why] : cases) {
        ReplaceResource("settings.json", text);
        const std::string file = (options.resourceFolder / "settings.json").string();
        EXPECT_THAT([&] { Restart(); }, ThrowsMessage<FatalError>(StrEq(file + ": " + why))) << why;
    }

    // The sound file has to be back before Restart can succeed; the checks below ask a running
    // engine.
    ReplaceResource("settings.json", shipped);
    Restart();
    const std::string file = (options.resourceFolder / "settings.json").string();
    // A name that the file lacks does not stop the start; it throws at the moment it is asked for.
    // So does a flag asked for as a text, and the message shows its value. Both checks lean on the
    // shipped file, which has no lobby_url and holds false for device_login_online.
    EXPECT_THAT([] { Settings::TextNamed("lobby_url"); },
                ThrowsMessage<JsonError>(StrEq(file + ": lobby_url is missing")));
    EXPECT_THAT([] { Settings::TextNamed("device_login_online"); },
                ThrowsMessage<JsonError>(StrEq(file + ": device_login_online is false, not a text")));
}

TEST_F(SystemTest, PreferencesOutlastTheRunAndADamagedFileIsLeftAlone) {
    Preferences::SetString("name", "矿工");
    Preferences::SetInt("count", 3);
    Restart();
    EXPECT_EQ(Preferences::GetString("name"), "矿工");
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    // A preference of another kind counts as absent: name holds a text, so a number asked of it
    // gives the fallback.
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);

    const auto file = options.dataFolder / "preferences.json";
    const std::pair<std::string, const char*> damages[] = {
        {"{\"name", "{} is damaged (not valid JSON at line 1, column 7); removing it resets the preferences"},
        {"[]", "{} is damaged (the document is a list, not an object); removing it resets the preferences"},
        {R"({"name": {"deeper": [[["than preferences go"]]]}})",
         "{} is damaged (name.deeper[0][0] is nested deeper than 4 levels); removing it resets the preferences"},
        {"{\"name\": \"" + std::string(2 << 20, 'x') + "\"}",
         "cannot read {}: it is longer than the 1,048,576 bytes that such a file may hold"},
    };
    // A file that cannot be read stops the start instead of being taken for an empty one, which
    // the next save would write over it. The last case is 2 MiB of text, twice the limit, and is
    // refused for its length.
    for (const auto& [damage, why] : damages) {
        Files::Write(file, damage);
        EXPECT_THAT([&] { Restart(); }, ThrowsMessage<FatalError>(StrEq(fmt::format(fmt::runtime(why), file.string()))))
            << damage.substr(0, 40);
        // The bytes must be the same after the failed start, so that a player can still rescue the
        // file.
        EXPECT_EQ(Files::Read(file), damage);
    }
}

TEST_F(SystemTest, PreferencesReadANumberPastItsTypeAsTheFallback) {
    Files::Write(options.dataFolder / "preferences.json", R"({"int": -2147483648, "float": -3.4e38,
        "past int": 2147483648, "below int": -2147483649, "2^63": 9223372036854775808, "top": 18446744073709551615,
        "past float": 3.5e38, "1e308": 1e308, "fraction": 1.5, "whole": 7})");
    Restart();
    // The lowest int still fits and is read; the fallback of 1 differs from it, so it cannot pass
    // for it.
    EXPECT_EQ(Preferences::GetInt("int", 1), -2147483648);
    EXPECT_EQ(Preferences::GetFloat("float", 1), -3.4e38f);
    // These lie just past either end of int, past the signed and at the top of the unsigned 64-bit
    // range, or are no whole numbers. None is cut, wrapped or rounded: 2147483648 gives 5, not
    // -2147483648, and 1.5 gives 5, not 1.
    for (const char* key : {"past int", "below int", "2^63", "top", "1e308", "fraction"}) {
        EXPECT_EQ(Preferences::GetInt(key, 5), 5) << key;
    }
    // The largest float is about 3.4028e38, so 3.5e38 gives the fallback and not infinity. A
    // number written without a fraction or an exponent is an integer to the reader and no float: 7
    // gives 5 here.
    for (const char* key : {"past float", "1e308", "whole", "2^63"}) {
        EXPECT_EQ(Preferences::GetFloat(key, 5), 5) << key;
    }
}

// Read one by one, each looked for among those before it, these took half a minute.
TEST_F(SystemTest, ManyPreferencesAreReadWhole) {
    std::string text = "{";
    // The text comes to about 778,000 bytes, which stays under the 1,048,576 that a preferences
    // file may hold. Many more keys would test that limit instead.
    constexpr int Keys = 40'000;
    for (int i = 0; i < Keys; ++i) text += fmt::format("\"key {}\": {},\n", i, i);
    text += "\"last\": -1}";
    Files::Write(options.dataFolder / "preferences.json", text);
    Restart();
    EXPECT_EQ(Preferences::GetInt("key 39999"), 39999);
    EXPECT_EQ(Preferences::GetInt("last"), -1);
}

TEST(CsvTest, ReadsQuotedCellsAndKeepsLineNumbers) {
    const auto rows = ParseCsv("a,\"b,\"\"c\"\"\nd\",\r\n\n# note\nlast");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_THAT(rows[0].cells, ElementsAre("a", "b,\"c\"\nd", ""));
    EXPECT_EQ(rows[1].line, 5);
    // A quote still open at the end of the text is an error, not a cell that ends there.
    EXPECT_THROW(ParseCsv("a,\"b"), std::runtime_error);
}

// A table that a spreadsheet saved otherwise than the game reads is refused by what it was saved as.
TEST(CsvTest, ATableSavedWithOtherSeparatorsOrInAnotherEncodingIsRefusedAsSuch) {
    using namespace std::string_literals;
    // The encoded cases need the s suffix: built from a plain literal, the strings would end at
    // their first zero byte.
    const std::pair<std::string, std::string> cases[] = {
        {"Id;Name\n1;a\n",
         "line 1, the header is separated by semicolons ';', not by the commas ',' that the game reads"},
        {"# note\n\nId\tName\n", "line 3, the header is separated by tabs, not by the commas ',' that the game reads"},
        {"\xFF\xFEI\0d\0,\0"s, "saved as UTF-16 with a byte-order mark, not as the UTF-8 that the game reads"},
        {"I\0d\0,\0"s, "saved as UTF-16 without a byte-order mark, not as the UTF-8 that the game reads"},
        {"\0\0\xFE\xFF\0\0\0I"s, "saved as UTF-32 with a byte-order mark, not as the UTF-8 that the game reads"},
    };
    for (const auto& [text, why] : cases) {
        EXPECT_THAT([&] { ParseCsv(text); }, testing::ThrowsMessage<std::runtime_error>(testing::StrEq(why))) << why;
    }
    // A header of one column is a header, and a semicolon in a later row is a cell's own.
    EXPECT_EQ(ParseCsv("Id\n1;2\n").size(), 2u);
    EXPECT_EQ(ParseCsv("Id,Name\n1,a;b\tc\n")[1].cells[1], "a;b\tc");
}

TEST_F(SystemTest, TextsFollowTheLanguage) {
    // Both languages of Test/unfit are unfit in their own way: the English asks for a second value
    // that is not given, the Chinese for a width of two billion.
    ReplaceResource("text/test.csv",
                    "term,en,zh\nTest/level,Level {0},{0}级\nTest/unfit,Level {1},{0:>2000000000}级\n");
    Restart();
    EXPECT_EQ(Localization::FormatNamed("Test/level", 3), "Level 3");
    // A text that does not fit its values stands unfilled, where it would have thrown out of the screen's set-up.
    EXPECT_EQ(Localization::FormatNamed("Test/unfit", 3), "Level {1}");
    Localization::SetLanguage(Language::ChineseSimplified);
    EXPECT_EQ(Localization::FormatNamed("Test/level", 3), "3级");
    EXPECT_EQ(Localization::FormatNamed("Test/unfit", "three"), "{0:>2000000000}级");
    // A term that the table lacks reads as its own name. Asked for twice, it still makes one error
    // line, the second of the two counted below.
    EXPECT_EQ(Localization::GetNamed("Test/none"), "Test/none");
    EXPECT_EQ(Localization::GetNamed("Test/none"), "Test/none");
    // Each fault of the texts is one line, however often it comes: the unfit text in both languages is one.
    EXPECT_EQ(TakeErrors().size(), 2u);
}

// FillPlaces answers with nullopt instead of throwing. It knows places with a plain number, empty
// places that take the next value, and doubled braces for literal ones. A number with leading
// zeros is refused even when it would be in range, as {0001} with two values shows.
TEST(FillPlaces, FillsNumberedAndNextPlacesAndRefusesEveryOtherForm) {
    const std::tuple<const char*, std::vector<std::string>, std::optional<std::string>> cases[] = {
        {"Level {0}", {"3"}, "Level 3"},
        {"{1} of {0}", {"a", "b"}, "b of a"},
        {"{} and {}", {"a", "b"}, "a and b"},
        {"{{0}} is {0}", {"x"}, "{0} is x"},
        {"no places", {}, "no places"},
        // A width from a file would have asked for gigabytes.
        {"{0:>2000000000}", {"x"}, std::nullopt},
        {"{1}", {"x"}, std::nullopt},
        {"{0", {"x"}, std::nullopt},
        {"0}", {"x"}, std::nullopt},
        {"{0001}", {"x", "y"}, std::nullopt},
        {"{-1}", {"x"}, std::nullopt},
    };
    for (const auto& [text, values, filled] : cases) {
        EXPECT_EQ(Localization::FillPlaces(text, values), filled) << text;
    }
}

}  // namespace
}  // namespace engine
