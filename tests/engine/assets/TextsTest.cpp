#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "engine/base/Log.h"
#include "support/EngineTest.h"
#include "support/LibraryText.h"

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
}

// Many editors save a file without a line end after its last line, and CSV allows it: that line is read like the
// others, with its quoted cells, whichever line ends the file uses.
TEST_F(TextsTest, ALastLineWithoutALineEndIsRead) {
    for (const std::string end : {"\n", "\r\n"}) {
        const auto terms =
            Localization::ReadTerms("term,en,zh" + end + "A,a,甲" + end + "B,\"b, \"\"c\"\"\",\"乙\n丙\"");
        ASSERT_EQ(terms.size(), 2u);
        EXPECT_EQ(terms[1].line, 3);
        EXPECT_EQ(terms[1].term, "B");
        EXPECT_THAT(terms[1].texts, ElementsAre("b, \"c\"", "乙\n丙"));
    }
    ReplaceResource("text/test.csv", "term,en,zh\nTest/a,a,甲\nTest/last,Last,末");
    Restart();
    EXPECT_EQ(Localization::Get("Test/last"), "Last");
}

}  // namespace
}  // namespace engine
