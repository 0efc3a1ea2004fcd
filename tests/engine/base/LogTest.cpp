#include <gmock/gmock.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

// A value from outside, quoted in an error line: what reads as text stands as it is, anything else as an escape,
// the same in every build, and a long one is cut inside no character.
TEST(LogTest, AQuoteEscapesWhatIsNoTextAndCutsALongOne) {
    const std::pair<std::string, const char*> cases[] = {
        {"plain", R"("plain")"},
        {"矿工", R"("矿工")"},
        {"say \"hi\"\\", R"("say \"hi\"\\")"},
        {"a\nb\rc\td", R"("a\nb\rc\td")"},
        {"Bad\xff"
         "Name\x7f\x01",
         R"("Bad\xffName\x7f\x01")"},
        {"\xe7\x9f", R"("\xe7\x9f")"},
        {std::string(70, 'x'), R"("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"... (70 bytes))"},
        {std::string(63, 'x') + "矿",
         R"("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"... (66 bytes))"},
    };
    for (const auto& [text, quoted] : cases) EXPECT_EQ(Log::Quote(text), quoted) << text;
}

// A server's message in a line stays on that line.
TEST(LogTest, AnExcerptKeepsToItsLine) {
    EXPECT_EQ(Log::Excerpt("no\n[error] forged\r\n"), R"(no\n[error] forged\r\n)");
    EXPECT_EQ(Log::Excerpt(std::string("\xff", 1)), "(1 byte, not text)");
}

}  // namespace
}  // namespace engine
