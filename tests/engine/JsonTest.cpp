#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/system/Files.h"
#include "engine/system/Json.h"
#include "engine/system/TempFolder.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

constexpr JsonLimits Small{1000, 3};

TEST(JsonTest, RefusesWhatIsNotJsonOrPastItsLimitsSayingWhereButNotWhat) {
    const std::pair<std::string, const char*> cases[] = {
        {R"({"token": "secret)", "not valid JSON at byte"},
        {R"({"token": "secret"} x)", "not valid JSON at byte"},
        {"", "not valid JSON"},
        {"[[[]]]", ""},
        {"[[[[]]]]", "nested deeper than 3 levels"},
        {R"({"a":{"b":{"c":{}}}})", "nested deeper than 3 levels"},
        {std::string(1001, ' '), "longer than 1000 bytes"},
        {R"([1e400])", "not valid JSON"},
        {"\"\xff\"", "not valid JSON"},
    };
    for (const auto& [text, why] : cases) {
        if (*why == '\0') {
            EXPECT_NO_THROW(ReadJson(text, Small)) << text;
        } else {
            EXPECT_THAT([&] { ReadJson(text, Small); },
                        ThrowsMessage<JsonError>(AllOf(HasSubstr(why), Not(HasSubstr("secret")))))
                << text;
        }
    }
}

TEST(JsonTest, NestingFarPastTheLimitIsRefusedWithoutRecursion) {
    const std::string deep = std::string(1'000'000, '[') + std::string(1'000'000, ']');
    EXPECT_THROW(ReadJson(deep, {deep.size(), 64}), JsonError);
    const std::string objects = [] {
        std::string text;
        for (int i = 0; i < 200'000; ++i) text += "{\"a\":";
        return text + "1" + std::string(200'000, '}');
    }();
    EXPECT_THROW(ReadJson(objects, {objects.size(), 64}), JsonError);
}

// Members keep their order; a repeated one keeps its first place and takes the last value, as the library's
// parser does, whether the object is small or large enough to be indexed.
TEST(JsonTest, MembersKeepTheirOrderAndARepeatedOneItsFirstPlace) {
    for (const int count : {3, 40}) {
        std::string text = "{";
        for (int i = count; i > 0; --i) text += fmt::format("\"m{}\":{},", i, i);
        text += "\"m2\":\"again\"}";
        const Json read = ReadJson(text, Small);
        EXPECT_EQ(read, Json::parse(text)) << count;
        EXPECT_EQ(read.size(), static_cast<std::size_t>(count));
        EXPECT_EQ(read.begin().key(), fmt::format("m{}", count));
        EXPECT_EQ(read.at("m2"), "again");
        EXPECT_EQ(std::prev(read.end()).key(), "m1");
    }
}

TEST(JsonTest, AnObjectOfVeryManyMembersIsReadInLinearTime) {
    std::string text = "{";
    for (int i = 0; i < 300'000; ++i) text += fmt::format("\"{}\":{},", i, i);
    text.back() = '}';
    const Json read = ReadJson(text, {text.size(), 2});
    ASSERT_EQ(read.size(), 300'000u);
    EXPECT_EQ(read.back(), 299'999);
}

TEST(JsonTest, AFileIsRefusedBeforeItIsReadWholeAndEveryErrorNamesIt) {
    TempFolder folder;
    const auto file = folder.Path() / "record.json";
    Files::Write(file, std::string(5000, ' ') + "{}");
    EXPECT_THAT([&] { ReadJsonFile(file, Small); }, ThrowsMessage<std::system_error>(HasSubstr(file.string())));
    Files::Write(file, "{]");
    EXPECT_THAT([&] { ReadJsonFile(file, Small); },
                ThrowsMessage<JsonError>(AllOf(HasSubstr(file.string()), HasSubstr("at byte 2"))));
    EXPECT_THROW(ReadJsonFile(folder.Path() / "none.json", Small), std::system_error);
    Files::Write(file, R"({"a": [1, 2.5, null, true, "x"]})");
    EXPECT_EQ(ReadJsonFile(file, Small).dump(), R"({"a":[1,2.5,null,true,"x"]})");
}

}  // namespace
}  // namespace engine
