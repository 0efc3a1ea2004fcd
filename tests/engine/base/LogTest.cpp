#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/system/Files.h"
#include "engine/system/TempFolder.h"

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

// However long a text a caller hands the log, its line is cut to a few kilobytes, saying how much was left out.
TEST(LogTest, ALineLongerThanTheLogKeepsIsCutSayingHowMuch) {
    std::vector<std::string> lines;
    Log::Watch([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    Log::Info(std::string(40'000, 'x'));
    Log::Info(std::string(Log::LongestLine - 1, 'x') + "矿");
    Log::Info(std::string(Log::LongestLine, 'x'));
    Log::Watch(nullptr);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::string(Log::LongestLine, 'x') + fmt::format("... ({} bytes cut)", 40'000 - Log::LongestLine));
    EXPECT_EQ(lines[1], std::string(Log::LongestLine - 1, 'x') + "... (3 bytes cut)");
    EXPECT_EQ(lines[2].size(), Log::LongestLine);
}

// What the standard library or the JSON library throws is told by its kind, in the game's words; the game's own
// sentences stand as they are.
TEST(LogTest, AnExceptionOfALibraryIsToldInTheGamesWords) {
    const auto told = [](auto&& work) {
        try {
            work();
        } catch (const std::exception& error) {
            return Faults::InOurWords(error);
        }
        return std::string("nothing thrown");
    };
    EXPECT_EQ(told([] { (void)std::vector<int>(6).at(6); }), "a place out of range, such as past the end of a list");
    EXPECT_EQ(told([] { (void)std::stoi("many"); }), "a text that is no number");
    EXPECT_EQ(told([] { (void)std::optional<int>().value(); }), "a value read that is not there");
    EXPECT_EQ(told([] { (void)nlohmann::ordered_json("text").get<int>(); }), "a value of another kind or shape than read");
    EXPECT_EQ(told([] { throw std::runtime_error("Room4 has no door"); }), "Room4 has no door");
    EXPECT_EQ(told([] { throw std::invalid_argument("not a time stamp: 12"); }), "not a time stamp: 12");
    EXPECT_EQ(told([] { throw ContentFault("clips/Pulse.json", "Toy has nothing to animate at Nope"); }),
              "Toy has nothing to animate at Nope");
}

// A terminal that is gone loses the lines for it, and whoever wrote them goes on: a pipe whose reader has gone
// raises no SIGPIPE that would end the process, and nothing is thrown.
TEST(LogTest, LinesForATerminalThatIsGoneAreLostAndTheRunGoesOn) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    const int terminal = dup(STDERR_FILENO);
    dup2(ends[1], STDERR_FILENO);
    close(ends[1]);
    EXPECT_NO_THROW(Log::ToTerminal("lost"));
    EXPECT_NO_THROW(Log::Error("lost as well"));
    dup2(terminal, STDERR_FILENO);
    close(terminal);
    sigset_t pending;
    sigpending(&pending);
    EXPECT_EQ(sigismember(&pending, SIGPIPE), 0);
}

// While it lives, the process may write files up to `bytes` long, as a disk with that much room left: a write
// that would go past takes what fits, and the next fails with EFBIG rather than ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : formerSignal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &former);
        const rlimit limit{bytes, former.rlim_max};
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &former);
        std::signal(SIGXFSZ, formerSignal);
    }

private:
    rlimit former{};
    void (*formerSignal)(int);
};

// A line that the disk takes only in part is left out whole: the lines before it stand, and the next one that fits
// starts on a line of its own rather than joining what was left of it.
TEST(LogTest, ALineThatTheDiskCannotTakeWholeIsLeftOutWhole) {
    const TempFolder folder;
    const std::filesystem::path file = folder / "brennock.log";
    Log::Open(file, false);
    Log::Info("first");
    {
        // Room for a short line ("<date> <time> info: short" and its break), not for the long one.
        const FileSizeLimit roomLeft(std::filesystem::file_size(file) + 40);
        Log::Info("a line far too long for the few bytes of room that are left");
        Log::Info("short");
        Log::Info("another line too long for the room that is left now");
    }
    Log::Info("after");
    Log::Open(folder / "other.log", false);

    const std::string log = Files::Read(file);
    EXPECT_THAT(log, testing::MatchesRegex("[^\n]* info: first\n[^\n]* info: short\n[^\n]* info: after\n")) << log;
}

}  // namespace
}  // namespace engine
