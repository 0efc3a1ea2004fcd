#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "engine/Engine.h"

// What the fuzz targets share: a quiet engine of their own, made once for the whole run.
namespace fuzz {

// A simulated run on the shipped resources and a fresh data folder, removed at exit.
engine::Engine& Engine();
const std::filesystem::path& DataFolder();

// The readers log what they refuse, which over millions of inputs would fill the disk: every so many inputs the
// log in the run's data folder is begun afresh. Run a target with -close_fd_mask=2, as errors are also written to
// the terminal.
void KeepLogShort();

// The input of the run at hand, from this call until the next. A refusal names members and quotes cells as the
// input writes them, and the fuzzer, which learns the words the checks look for, soon writes a library's words
// there: the refusals of such an input are judged by their kind alone. Every line logged meanwhile must be in the
// game's words as well, as the handlers of replies log what they refuse.
void Reading(std::string_view input);

// A reader's refusal, which must be in the game's own words: one in a library's words is a finding.
void Refused(const std::exception& error);

// The longest input that a target's reader takes, as the options file beside the program declares it
// (fuzz_<Reader>.options, "max_len = N" under "[libfuzzer]"). The fuzzer is given it unless its command gives
// -max_len, and the replay refuses a kept input that is longer, which the fuzzer would have cut short.
std::size_t MaxLength();

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
