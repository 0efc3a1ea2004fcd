#include "engine/render/text/TextLayout.h"

#include "engine/render/text/Markup.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

using TextLayoutTest = EngineTest;

std::u32string LinesOf(const TextLayout& layout) {
    std::u32string text;
    for (const TextLayout::Line& line : layout.Lines()) {
        if (&line != &layout.Lines().front()) text += U'|';
        for (const TextLayout::Letter& letter : line.letters) text += letter.code;
    }
    return text;
}

TEST_F(TextLayoutTest, BreaksLinesWhereAReaderWould) {
    const struct {
        const char* text;
        const char* fits;
        std::u32string lines;
    } cases[] = {
        {"dig for gold now", "dig for go", U"dig for|gold now"},
        {"one\n\ntwo", "one two", U"one||two"},
        {"mmmmmmm", "mmm", U"mmm|mmm|m"},
        {"僵尸来了，快跑", "僵尸来了", U"僵尸来|了，快跑"},
        {"a<b <size=x>\xff", "a<b <size=x>?", U"a<b <size=x>?"},
    };
    for (const auto& [text, fits, lines] : cases) {
        const float width = TextLayout(fits, {}).Size().x + 1;
        const TextLayout layout(text, {}, width);
        EXPECT_EQ(LinesOf(layout), lines) << text;
        EXPECT_LE(layout.Size().x, width) << text;
    }
}

TEST_F(TextLayoutTest, TagsNestAndTakeNoRoom) {
    const TextLayout layout("a<color=#FF0000>b<size=80>c</size></color>d", {.size = 40});
    ASSERT_EQ(LinesOf(layout), U"abcd");
    const auto& letters = layout.Lines().front().letters;
    EXPECT_EQ(letters[2].color, colors::Red);
    EXPECT_EQ(letters[2].size, 80);
    EXPECT_EQ(letters[3].color, colors::White);
    EXPECT_EQ(letters[3].size, 40);
    EXPECT_EQ(layout.Size().y, TextLayout("c", {.size = 80}).Size().y);
    EXPECT_EQ(LinesOf(TextLayout("<size=9>", {.rich = false})), U"<size=9>");
}

// A folder's or a player's name may hold what looks like a tag: set into a text with tags of its own, it is shown
// letter for letter in the style around it, and the tags around it still close where they should.
TEST_F(TextLayoutTest, AnEscapedTextFromOutsideShowsAsItIsAmongTags) {
    const char* outside[] = {
        "saves<color=#FF0000>red</color><size=90>big", "saves</size>after", "a<<b", "<", "x<", "<<<size=9>",
    };
    for (const char* name : outside) {
        const std::string text = "<color=#0000FF>" + EscapeMarkup(name) + "</color><size=20>z</size>";
        const TextLayout layout(text, {.size = 40});
        const std::string expected = std::string(name) + "z";
        ASSERT_EQ(LinesOf(layout), std::u32string(expected.begin(), expected.end())) << name;
        const auto& letters = layout.Lines().front().letters;
        for (std::size_t i = 0; i + 1 < letters.size(); ++i) {
            EXPECT_EQ(letters[i].color, (Color{0, 0, 1, 1})) << name << " at " << i;
            EXPECT_EQ(letters[i].size, 40) << name << " at " << i;
        }
        EXPECT_EQ(letters.back().color, colors::White) << name;
        EXPECT_EQ(letters.back().size, 20) << name;
    }
    // A plain label needs no escape, and shows an escaped text with its doubled signs.
    EXPECT_EQ(LinesOf(TextLayout("a<b", {.rich = false})), U"a<b");
}

// Several '<' before one '>' are text, all but the one that opens a tag there, and a '>' after a tag is text too.
// (A doubled '<' is the escape of one.)
TEST_F(TextLayoutTest, OnlyTheLastOfSeveralOpeningsBeforeAClosingOpensATag) {
    const struct {
        const char* text;
        std::u32string letters;
        std::vector<float> sizes;
    } cases[] = {
        {"<x<size=80>a", U"<xa", {40, 40, 80}},
        {"<a<size=80>b>c<size=20>d", U"<ab>cd", {40, 40, 80, 80, 80, 20}},
        {"x<y<", U"x<y<", {40, 40, 40, 40}},
        {"< </size>>", U"< </size>>", std::vector<float>(10, 40)},
        {"<size=0000000000080><", U"<", {80}},
    };
    for (const auto& [text, letters, sizes] : cases) {
        std::u32string read;
        std::vector<float> readSizes;
        for (const TextLayout::Letter& letter : ReadMarkup(text, {.size = 40})) {
            read += letter.code;
            readSizes.push_back(letter.size);
        }
        EXPECT_EQ(read, letters) << text;
        EXPECT_EQ(readSizes, sizes) << text;
    }
}

TEST_F(TextLayoutTest, AFittedTextShrinksOnlyAsFarAsItMust) {
    const float natural = TextLayout("Repair station", {}).Size().x;
    EXPECT_EQ(TextLayout::Fitted("Repair station", {}, {natural, 100}, false).Size().x, natural);
    const float shrunk = TextLayout::Fitted("Repair station", {}, {natural / 2, 100}, false).Size().x;
    EXPECT_LE(shrunk, natural / 2);
    EXPECT_GT(shrunk, natural * 0.45f);
}

}  // namespace
}  // namespace engine
