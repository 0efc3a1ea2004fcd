/*
 * Pins the exact results of the shared helpers: texts for times and numbers, encryption, plane
 * geometry, drawing without repeats, and JSON. The tests share no state and mostly compare literal
 * inputs with literal outputs. The last one also looks in the log, where one of the two JSON
 * helpers writes its text in another shape than it returns.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/saves/JSONUtils.h"
#include "core/utils/RandomUtil.h"
#include "core/utils/Tools.h"
#include "engine/crypto/Crypto.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class Utilities : public EngineTest {};

TEST_F(Utilities, TimesAndNumbersReadAsTheScreensShowThem) {
    // Hours appear only from 3600 seconds on, and are not held to two digits.
    const std::vector<std::pair<std::int64_t, std::string>> times{
        {59, "00:59"}, {3599, "59:59"}, {3600, "01:00:00"}, {100 * 3600, "100:00:00"}, {0, "00:00"}};
    for (const auto& [seconds, text] : times) EXPECT_EQ(Tools::TimestampToString(seconds), text) << seconds;
    // The array has minutes and seconds only: 3725 seconds give 62 minutes, not an hour and 2.
    EXPECT_THAT(Tools::TimestampToArray(62 * 60 + 5), ElementsAre("62", "05"));

    // Zero and negative numbers give an empty text, not "0".
    const std::vector<std::pair<std::int64_t, std::string>> longs{
        {1000, "1,000"}, {999, "999"}, {0, ""}, {-5, ""}, {1234567, "1,234,567"}};
    for (const auto& [number, text] : longs) EXPECT_EQ(Tools::LongInt(number), text) << number;

    // A unit starts above its threshold, not at it: 1000 stays as it is and a million is still
    // 1000K. Decimals are cut, not rounded, so 1999 gives 1.99K.
    const std::vector<std::pair<std::int64_t, std::string>> shorts{
        {1000, "1000"}, {1999, "1.99K"}, {25'000'000, "25M"}, {1'000'000, "1000K"}, {1'234'567, "1.23M"}};
    for (const auto& [number, text] : shorts) EXPECT_EQ(Tools::ShortInt(number), text) << number;

    EXPECT_EQ(Tools::ExtractNum("Room12"), 12);
    EXPECT_FLOAT_EQ(Tools::Round(2.345f, 2), 2.35f);
}

// The expected texts come from the openssl command line. The key is counted in bytes, not characters.
TEST_F(Utilities, TheCipherIsChosenByTheKeysLength) {
    // The character 矿 takes three bytes in UTF-8, so eight of them make a 24-byte key.
    const std::pair<std::string, std::string> keys[] = {
        {"0123456789abcdef", "iyr2OBXkl43Eny7c0Xhvfg=="},
        {"0123456789abcdef01234567", "RkncQ7+Pm8doQJSEHS9Kdg=="},
        {"矿矿矿矿矿矿矿矿", "u890CosW7rW6TMD3sV+H6g=="},
        {"0123456789abcdef0123456789abcdef", "KW5vxIZioSVGcSAFFB1I9Q=="}};
    for (const auto& [key, text] : keys) EXPECT_EQ(Tools::AesEncrypt("Brennock 矿", key), text) << key;
    // These keys have 0, 15, 17 and again 15 bytes.
    for (const char* key : {"", "0123456789abcde", "0123456789abcdef0", "矿矿矿矿矿"}) {
        EXPECT_THROW(Tools::AesEncrypt("Brennock", key), crypto::Error) << key;
    }
    EXPECT_EQ(Tools::AesEncrypt("", "0123456789abcdef"), "");
}

TEST_F(Utilities, AnglesAndIntersections) {
    EXPECT_NEAR(Tools::VectorAngle({1, 0}, {0, 1}), 90, 1e-4);
    // The angle is signed: counter-clockwise is positive, so swapping the vectors turns the sign.
    EXPECT_NEAR(Tools::VectorAngle({0, 1}, {1, 0}), -90, 1e-4);
    EXPECT_EQ(Tools::VectorAngle({0, 0}, {0, 0}), 0);

    // Neither point starts at a value expected below, so an output left unwritten would show.
    Vec2 p0{9, 9}, p1{9, 9};
    const Tools::Circle unit{{0, 0}, 1};
    EXPECT_EQ(Tools::TrySegmentIntersect(unit, {{-2, 0}, {2, 0}}, p0, p1), 2);
    EXPECT_NEAR(p0.x, 1, 1e-5);
    EXPECT_NEAR(p1.x, -1, 1e-5);
    // The line touches the circle at (0, 1) only; the second point is set to the origin rather
    // than keeping -1 from the call before.
    EXPECT_EQ(Tools::TrySegmentIntersect(unit, {{-2, 1}, {2, 1}}, p0, p1), 1);
    EXPECT_NEAR(p0.x, 0, 1e-5);
    EXPECT_NEAR(p0.y, 1, 1e-5);
    EXPECT_EQ(p1, Vec2(0, 0));
    EXPECT_EQ(Tools::TrySegmentIntersect(unit, {{-2, 3}, {2, 3}}, p0, p1), 0);

    // Two circles of radius 1, their centres 1 apart, meet at x = 0.5.
    ASSERT_TRUE(Tools::TryCircleIntersect(unit, {{1, 0}, 1}, p0, p1));
    EXPECT_NEAR(p0.x, 0.5f, 1e-5);
    EXPECT_NEAR(std::abs(p0.y), std::sqrt(0.75f), 1e-5);
    EXPECT_NEAR(p1.y, -p0.y, 1e-5);
    EXPECT_FALSE(Tools::TryCircleIntersect(unit, {{3, 0}, 1}, p0, p1));
    // The centres are 0.1 apart and the radii differ by 4, so one circle lies inside the other.
    EXPECT_FALSE(Tools::TryCircleIntersect(unit, {{0.1f, 0}, 5}, p0, p1));
    EXPECT_EQ(p0, Vec2(0, 0));
}

TEST_F(Utilities, EachValueIsDrawnOnceThenTheDrawFails) {
    for (int round = 0; round < 5; ++round) {
        RandomUtil<std::string> lots({"a", "b", "c"});
        // The set sorts what was drawn, so the random order does not matter, while a repeated
        // value would still show.
        std::multiset<std::string> drawn;
        for (int draw = 0; draw < 3; ++draw) drawn.insert(lots.GetNextItem());
        EXPECT_THAT(drawn, ElementsAre("a", "b", "c"));
        // The error is thrown on after its text is checked, as EXPECT_THROW must see it too.
        EXPECT_THROW(
            try { lots.GetNextItem(); } catch (const std::out_of_range& error) {
                EXPECT_STREQ(error.what(), "Can Not Get Next Random Index");
                throw;
            },
            std::out_of_range);
    }
}

TEST_F(Utilities, ListsTravelBareAndNoneIsNull) {
    using List = std::vector<int>;
    EXPECT_EQ(JSONUtils::toJson<List>(List{1, 2}), "[1,2]");
    EXPECT_EQ(JSONUtils::fromJson<List>("[1,2]"), List({1, 2}));
    EXPECT_EQ(JSONUtils::fromJson<List>("null"), std::nullopt);
    EXPECT_EQ(JSONUtils::toJson<List>(std::nullopt), "null");
    EXPECT_EQ(JSONUtils::toJson<std::string>("a"), "\"a\"");
    EXPECT_EQ(JSONUtils::fromJson<int>("7"), 7);

    EXPECT_EQ(QuvJsonUtils::ToJson<List>(List{3}), "[3]");
    // The log has the list wrapped under "data", though the text returned is the bare list.
    EXPECT_TRUE(Logged("QuvJsonUtils json:{\"data\":[3]}"));
    EXPECT_EQ(QuvJsonUtils::FromJson<List>("[4]"), List({4}));
    EXPECT_TRUE(Logged("YornIAPLog{\"data\":[4]}"));
}

}  // namespace
}  // namespace game
