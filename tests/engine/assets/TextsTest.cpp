#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "engine/base/Log.h"
#include "support/EngineTest.h"
#include "support/LibraryText.h"
#include "support/Savings.h"

namespace engine {
namespace {

using testing::ElementsAre;
using TextsTest = EngineTest;

// Each damaged file of texts ends the start with the whole line its author reads: the file, the line, what stands
// there and what belongs there.
TEST_F(TextsTest, ADamagedFileOfTextsEndsTheStartWithOneLineThatSaysWhere) {
    const std::string header = "term,en,zh\n";
    const struct {
        std::string file;
        std::string content;
        std::string line;
    } cases[] = {
        {"test.csv", header + "Test/a,a\n", "line 2 has 2 cells, not the 3 of term, en and zh"},
        {"test.csv", header + "Test/a,a,甲,x\n", "line 2 has 4 cells, not the 3 of term, en and zh"},
        {"test.csv", header + "Test/a\n", "line 2 has 1 cell, not the 3 of term, en and zh"},
        {"test.csv", header + "Test/a,a,甲\n\nTest/a,b,乙\n", "line 4 gives the term of line 2 again"},
        {"zz.csv", header + "\"Test/\nb\",b,乙\nTest/a,b,乙", "line 4 gives the term of test.csv line 2 again"},
        {"test.csv", header + "Test/a,\"a,甲\nTest/b,b,乙\n", "line 2, the quote that opens a cell is never closed"},
        {"test.csv", header + std::string(1 << 20, 'x'),
         "it is longer than the 1,048,576 bytes that such a file may hold"},
    };
    for (const auto& [file, content, line] : cases) {
        SCOPED_TRACE(line);
        ReplaceResource("text/test.csv", header + "Test/a,a,甲\n");
        ReplaceResource("text/" + file, content);
        Restart();
        EXPECT_THROW(Localization::Has("Test/a"), FatalError);
        EXPECT_EQ(FatalMessage(), Assets::Path("text/" + file).string() + ": " + line);
        EXPECT_FALSE(support::SpeaksOfALibrary(FatalMessage()));
        ReplaceResource("text/zz.csv", std::nullopt);
    }
    // The reader keeps its limit whoever hands it the text, such as the content check.
    EXPECT_THAT([&] { Localization::ReadTerms(header + "Test/a,a,甲\n" + std::string(1 << 20, '\n')); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::StrEq("it is longer than the 1,048,576 bytes that a file of texts may hold")));
}

// The same texts as each editor saves them: every line end, a byte-order mark or none, and a last line without a
// line end. They read as the same terms on the same lines, a line break inside quotes as one '\n'.
TEST_F(TextsTest, TextsReadTheSameWhateverTheEditorSavedThemWith) {
    const auto saved = [](std::string_view mark, std::string_view end) {
        return fmt::format("{0}term,en,zh{1}{1}# note{1}A,a,甲{1}B,\"b, \"\"c\"\"\",\"乙{1}{1}丙\"{1}C,c,丁", mark,
                           end);
    };
    for (const auto& [mark, end] : support::Savings) {
        SCOPED_TRACE(testing::PrintToString(saved(mark, end).substr(0, 16)));
        const auto terms = Localization::ReadTerms(saved(mark, end));
        ASSERT_EQ(terms.size(), 3u);
        EXPECT_EQ(terms[0].line, 4);
        EXPECT_EQ(terms[0].term, "A");
        EXPECT_EQ(terms[1].line, 5);
        EXPECT_EQ(terms[1].term, "B");
        EXPECT_THAT(terms[1].texts, ElementsAre("b, \"c\"", "乙\n\n丙"));
        EXPECT_EQ(terms[2].line, 8);
        EXPECT_THAT(terms[2].texts, ElementsAre("c", "丁"));
        // And a refusal names the same line.
        EXPECT_THAT([&] { Localization::ReadTerms(saved(mark, end) + std::string(end) + "D,d"); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::StrEq("line 9 has 2 cells, not the 3 of term, en and zh")));
    }
    ReplaceResource("text/test.csv", "\xEF\xBB\xBFterm,en,zh\rTest/a,a,甲\rTest/last,Last,末");
    Restart();
    EXPECT_EQ(Localization::GetNamed("Test/a"), "a");
    EXPECT_EQ(Localization::GetNamed("Test/last"), "Last");
}

// What editors leave beside a file of texts is no text: the lock file of a spreadsheet, swap files, backups. Each
// holds a line that would stop the start if it were read.
TEST_F(TextsTest, OnlyTheTextsThemselvesAreRead) {
    ReplaceResource("text/test.csv", "term,en,zh\nTest/a,a,甲\n");
    for (const std::string name : {".~lock.test.csv#", "test.csv~", "#test.csv#", ".test.csv.swp", "~$test.csv",
                                   ".hidden.csv", "test.csv.bak", "notes.txt", "test.CSV"}) {
        ReplaceResource("text/" + name, "not, a, file, of, texts\n");
    }
    Restart();
    EXPECT_EQ(Localization::GetNamed("Test/a"), "a");
}

}  // namespace
}  // namespace engine
