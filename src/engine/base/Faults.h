#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// A fault of content found while the game plays, such as a clip that names an object which what plays it does not
// hold: the file at fault (its key, "clips/HarmShow.json") and what is wrong there, naming the object.
struct ContentFault : std::runtime_error {
    ContentFault(std::string file, const std::string& why) : std::runtime_error(why), file(std::move(file)) {}
    std::string file;
};

// The exceptions that the engine catches and goes on from. A fault that recurs every frame would fill the log with
// one line and hide the others: each is logged as an error once, when first met, and how often it came is told when
// the stretch of play ends: at a match's start and end, a scene's load, and the end of the run.
// A content fault is one fault wherever it is caught and reads "FILE: what is wrong"; any other reads
// "Exception in WHERE: what is wrong". Neither speaks a library's own words. Safe from any thread.
namespace Faults {

void Report(std::string_view where, const std::exception& error);
// Logs, as a warning, how often each fault met since the last call came again, and starts afresh.
void EndOfStretch();

// What the exception says, in the game's words: the standard library's and the JSON library's own texts are
// told by their kind.
std::string InOurWords(const std::exception& error);

}  // namespace Faults
}  // namespace engine
