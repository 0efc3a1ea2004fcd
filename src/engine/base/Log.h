#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/Faults.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The log: every line goes to the log file, errors to the terminal as well. Safe from any thread.
namespace Log {

void Write(LogLevel level, std::string_view text);
inline void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
inline void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
inline void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}
// An info line that the terminal gets too, as it gets errors: why the run ended, which whoever started it wants to
// know whatever the reason.
void Notice(std::string_view text);

// A line longer than this many bytes is cut there, saying how much was cut: whatever a caller hands the log, each
// of its lines stays one to read.
inline constexpr std::size_t LongestLine = 4096;

// Error lines so far, and exceptions that were dropped without one.
int ErrorCount();
void CountSilentError();

// How a text from outside, such as a server's reply, may appear in a line: cut to a readable length, its line ends
// written as \n and \r, and only as its size when it is not text (not UTF-8, or holding control characters other
// than tabs and line ends).
std::string Excerpt(std::string_view text);
bool IsText(std::string_view text);
inline constexpr std::size_t LongestExcerpt = 512;
// The longest start of the text of at most `longest` bytes that does not end inside a character.
std::string_view Cut(std::string_view text, std::size_t longest);
// A name or value from outside as an error line shows it: quoted, escaped, and cut short, so that the line stays one
// line of a length to read.
std::string Quote(std::string_view text, std::size_t longest = 64);

// Writes one line to the terminal (the standard error), and never fails: a terminal closed under the game, or a pipe
// whose reader has gone, loses the line and the game goes on. For what is said where the log cannot say it.
void ToTerminal(std::string_view text);

// Starts afresh. With `verbose` the terminal gets every line.
void Open(const std::filesystem::path& file, bool verbose);
// Hands every line to `watcher` too, under the log's lock, until it is replaced.
void Watch(std::function<void(LogLevel, std::string_view)> watcher);

}  // namespace Log

struct FatalError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Ends a run that cannot go on: the program prints `message` (one line: which file, and why) and exits with 1.
// Throws FatalError, to leave the work at hand.
[[noreturn]] void Fatal(const std::string& message);
// The first message given to Fatal since the log was opened, or the empty text.
std::string FatalMessage();

// Runs `work`; an exception goes no further, and is logged as a fault met in `what` (Faults::Report).
template <class Work>
void Guarded(std::string_view what, Work&& work) {
    try {
        work();
    } catch (const FatalError&) {
        // Already recorded; the main loop ends the run.
    } catch (const std::exception& error) {
        Faults::Report(what, error);
    }
}

}  // namespace engine
