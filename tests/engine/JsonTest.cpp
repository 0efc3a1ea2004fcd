/*
 * Checks that untrusted JSON text is either read faithfully or refused with one exact message.
 * ReadJson takes a text and a pair of limits, bytes and then nesting depth, and ReadJsonFile does
 * the same for a file and puts its path into the error. JsonField then walks a document that has
 * been read, carrying the path of each member so that a refusal can name it. Syntax, size, depth
 * and repeated names are therefore settled while reading, and the kinds and ranges of values only
 * when a field is asked for.
 */
#include <gmock/gmock.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/system/Files.h"
#include "engine/system/Json.h"
#include "engine/system/JsonField.h"
#include "engine/system/TempFolder.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

using namespace std::string_literals;

// At most 1000 bytes and 3 levels, so "[[[]]]" is read, while a fourth bracket is refused at
// [0][0][0].
constexpr JsonLimits Small{1000, 3};

TEST(JsonTest, RefusesWhatIsNotJsonOrPastItsLimitsSayingWhereButNotWhat) {
    // The texts are std::string and those with zero bytes use the s suffix, because a plain
    // literal would end at its first zero and the UTF-16 and UTF-32 cases would be cut short.
    // Columns count from 1, and a text that ends too early is placed one past its end: the first
    // case has 17 characters and is refused at column 18.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"token": "secret)", "not valid JSON at line 1, column 18"},
        {R"({"token": "secret"} x)", "not valid JSON at line 1, column 21"},
        {"", "not valid JSON at line 1, column 1"},
        {"[[[]]]", ""},
        {"[[[[]]]]", "[0][0][0] is nested deeper than 3 levels"},
        {R"({"a":{"b":{"c":{}}}})", "a.b.c is nested deeper than 3 levels"},
        {R"({"a":[0, [[1]]]})", "a[1][0] is nested deeper than 3 levels"},
        {std::string(1001, ' '), "longer than 1000 bytes"},
        // A number past what a double holds is too large, though written as JSON should be.
        {R"([1e400])", "[0] is a number too large, past 1.8e308"},
        {R"({"a": {"b": -1e999}})", "a.b is a number too large, past 1.8e308"},
        {"1e999", "a number too large, past 1.8e308"},
        {R"([1.7e308])", ""},
        // Text saved in another encoding than UTF-8, with a mark or without one, is told as such.
        {"\xFF\xFE{\0}\0"s, "saved as UTF-16 with a byte-order mark, not as the UTF-8 that the game reads"},
        {"\xFE\xFF\0{\0}"s, "saved as UTF-16 with a byte-order mark, not as the UTF-8 that the game reads"},
        {"{\0}\0"s, "saved as UTF-16 without a byte-order mark, not as the UTF-8 that the game reads"},
        {"\0[\0]"s, "saved as UTF-16 without a byte-order mark, not as the UTF-8 that the game reads"},
        {"\xFF\xFE\0\0[\0\0\0"s, "saved as UTF-32 with a byte-order mark, not as the UTF-8 that the game reads"},
        {"\0\0\0[\0\0\0]"s, "saved as UTF-32 without a byte-order mark, not as the UTF-8 that the game reads"},
        {"[\0\0\0]\0\0\0"s, "saved as UTF-32 without a byte-order mark, not as the UTF-8 that the game reads"},
        {"\"\xff\"", "not valid JSON at line 1, column 2"},
        // A syntax error is placed as an editor places it, whichever way its lines end, in characters, not bytes.
        {"{\n  \"a\": 1,\n  \"b\": ]\n}", "not valid JSON at line 3, column 8"},
        {"{\r\n  \"a\": 1,\r\n  \"b\": ]\r\n}", "not valid JSON at line 3, column 8"},
        {"{\r  \"a\": 1,\r  \"b\": ]\r}", "not valid JSON at line 3, column 8"},
        {"{\r\n\n\r  \"b\": ]", "not valid JSON at line 4, column 8"},
        {"{\"\u00e9\": 1, \"\u00fc\u2192\": x}", "not valid JSON at line 1, column 16"},
        {"\xEF\xBB\xBF{\"a\" 1}", "not valid JSON at line 1, column 6"},
        {"[\"a\r\n\"]", "not valid JSON at line 1, column 4"},
        {"{\n\"a\": [1,\r\n", "not valid JSON at line 3, column 1"},
        // A member written twice is refused by its path, wherever it stands.
        {R"({"save_key": "a", "data_key": "b", "save_key": "c"})", "save_key is written twice"},
        {R"({"bones": [{"name": "a"}, {"name": "b", "x": 1, "name": "c"}]})", "bones[1].name is written twice"},
        {R"({"a": {"b": {}, "b": {}}})", "a.b is written twice"},
        {R"({"a": {"x": 1}, "b": {"x": 1}, "c": [{"x": 1}, {"x": 1}]})", ""},
        {R"({"": 1, "": 2})", "\"\" is written twice"},
    };
    for (const auto& [text, why] : cases) {
        // An empty message marks a text that must be accepted, such as one exactly at the depth
        // limit or one that uses a name again in a different object.
        if (*why == '\0') {
            EXPECT_NO_THROW(ReadJson(text, Small)) << text;
        } else {
            // The whole message is compared, not a part of it, so a refusal that also quoted the
            // text, such as "secret", would fail here.
            EXPECT_THAT([&] { ReadJson(text, Small); }, ThrowsMessage<JsonError>(testing::StrEq(why))) << text;
        }
    }
}

TEST(JsonTest, NestingFarPastTheLimitIsRefusedWithoutRecursion) {
    const std::string deep = std::string(1'000'000, '[') + std::string(1'000'000, ']');
    // The byte limit is the length of the text itself, which leaves the depth of 64 as the limit
    // that is passed. A reader that called itself once per level could run out of stack here
    // instead of throwing.
    EXPECT_THROW(ReadJson(deep, {deep.size(), 64}), JsonError);
    const std::string objects = [] {
        std::string text;
        for (int i = 0; i < 200'000; ++i) text += "{\"a\":";
        return text + "1" + std::string(200'000, '}');
    }();
    EXPECT_THROW(ReadJson(objects, {objects.size(), 64}), JsonError);
}

// Members keep their order, and one written twice is refused, whether the object is small or large enough to be
// indexed, and whether it is indexed before or after the member's first place.
TEST(JsonTest, MembersKeepTheirOrderAndOneWrittenTwiceIsRefused) {
    for (const int count : {3, 40}) {
        std::string text = "{";
        // Names are written from the highest down, so a reader that sorted its members would put
        // m1 first and fail the order checks below. The last comma is then overwritten by the
        // closing brace.
        for (int i = count; i > 0; --i) text += fmt::format("\"m{}\":{},", i, i);
        text.back() = '}';
        const Json read = ReadJson(text, Small);
        EXPECT_EQ(read, Json::parse(text)) << count;
        EXPECT_EQ(read.size(), static_cast<std::size_t>(count));
        EXPECT_EQ(read.begin().key(), fmt::format("m{}", count));
        EXPECT_EQ(std::prev(read.end()).key(), "m1");
        // The repeated name is in turn the last, the last but one and the first member of the
        // object.
        for (const std::string& twice : {std::string("m1"), std::string("m2"), fmt::format("m{}", count)}) {
            std::string again = text;
            // Turns the closing brace back into a comma so that one more member can follow; the
            // doubled brace in the format below gives the new closing one.
            again.back() = ',';
            again += fmt::format(R"("{}":"again"}})", twice);
            EXPECT_THAT([&] { ReadJson(again, Small); },
                        ThrowsMessage<JsonError>(testing::StrEq(twice + " is written twice")))
                << count;
        }
    }
}

TEST(JsonTest, AnObjectOfVeryManyMembersIsReadInLinearTime) {
    // No time is measured, but comparing each new name with all earlier ones would take about 45
    // billion comparisons for 300,000 members, which the length of the run would show.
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
    // The content is valid JSON of 5002 bytes, so only its size can refuse it. The error is a
    // std::system_error, as for a file that does not exist, while bad syntax gives a JsonError.
    Files::Write(file, std::string(5000, ' ') + "{}");
    EXPECT_THAT([&] { ReadJsonFile(file, Small); }, ThrowsMessage<std::system_error>(HasSubstr(file.string())));
    Files::Write(file, "{]");
    EXPECT_THAT(
        [&] { ReadJsonFile(file, Small); },
        ThrowsMessage<JsonError>(AllOf(HasSubstr(file.string()), HasSubstr("not valid JSON at line 1, column 2"))));
    EXPECT_THROW(ReadJsonFile(folder.Path() / "none.json", Small), std::system_error);
    Files::Write(file, R"({"a": [1, 2.5, null, true, "x"]})");
    EXPECT_EQ(ReadJsonFile(file, Small).dump(), R"({"a":[1,2.5,null,true,"x"]})");
}

// Each refusal names the member by its path, says what stands there without quoting a text, and what belongs there.
TEST(JsonFieldTest, ARefusalNamesTheMemberWhatStandsThereAndWhatBelongs) {
    // The value of "far" is one more than the largest int64: wrapped round it would be negative
    // and pass as at most 10. "huge" fits a double, so reading accepts it and only the range asked
    // for by Real refuses it.
    const Json document = ReadJson(R"({"player": {"gems": 1.5, "name": "secret", "maps": [{"open": "yes"}, 7],
        "level": -1, "far": 9223372036854775808, "huge": 1e308}, "list": []})",
                                   JsonLimit::SaveRecord);
    const JsonField top(document);
    const JsonField player = top["player"];
    using Read = std::function<void()>;
    // Each read is wrapped in a lambda because a refusal is thrown, and it has to be thrown inside
    // the loop's matcher. Whole names only the bound that is not an end of int64, hence "at least
    // 0" and "at most 10".
    const std::pair<Read, const char*> cases[] = {
        {[&] { player["gems"].Int(0, 1'000'000'000); },
         "player.gems is 1.5, not a whole number from 0 to 1,000,000,000"},
        {[&] { player["name"].Int(); },
         "player.name is a text, not a whole number from -2,147,483,648 to 2,147,483,647"},
        {[&] { player["maps"][0]["open"].Bool(); }, "player.maps[0].open is a text, not true or false"},
        {[&] { player["maps"][1].Find("open"); }, "player.maps[1] is 7, not an object"},
        {[&] { player["maps"][2]; }, "player.maps has 2 elements, not the 3 it needs"},
        {[&] { player["level"].Whole(0, INT64_MAX); }, "player.level is -1, not a whole number of at least 0"},
        {[&] { player["far"].Whole(INT64_MIN, 10); },
         "player.far is 9223372036854775808, not a whole number of at most 10"},
        {[&] { player["huge"].Real(0, 86'400); }, "player.huge is 1e+308, not a number from 0 to 86,400"},
        {[&] { player["lost"]; }, "player.lost is missing"},
        {[&] { player.Text("gems", ""); }, "player.gems is 1.5, not a text"},
        {[&] { top["list"].Members(); }, "list is a list, not an object"},
        {[&] { top["player"].Elements(); }, "player is an object, not a list"},
        {[&] { JsonField(document["list"], "").Text(); }, "the document is a list, not a text"},
        {[&] { player["name"].RefuseBecause("names no miner"); }, "player.name names no miner"},
    };
    for (const auto& [read, message] : cases) {
        SCOPED_TRACE(message);
        EXPECT_THAT(read, ThrowsMessage<JsonFieldError>(testing::StrEq(message)));
    }
    // What means what its place asks for is read, and a missing member gives its fallback.
    EXPECT_EQ(player["name"].Text(), "secret");
    // Both ends of a range belong to it: -1 is accepted as the lower bound.
    EXPECT_EQ(player["level"].Int(-1, 0), -1);
    // A fallback stands in only for a missing member; one of the wrong kind is still refused, as
    // Text is for "gems" above.
    EXPECT_EQ(player.Int("lost", 4), 4);
    EXPECT_EQ(player["maps"].Size(), 2u);
    EXPECT_EQ(player["maps"].Elements()[1].Path(), "player.maps[1]");
}

}  // namespace
}  // namespace engine
