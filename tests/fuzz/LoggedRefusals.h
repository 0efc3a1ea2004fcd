#pragma once

#include <atomic>
#include <cstdio>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>

#include "Shared.h"
#include "engine/base/Log.h"
#include "engine/system/Json.h"
#include "support/LibraryText.h"

// For the targets whose readers log a refusal rather than throw it, as the game's handlers of replies do, or quote
// in it what they found, as the readers of text files do. A refusal may quote the input, which the fuzzer fills with
// the very words it sees compared: an input that holds a library's words, as it stands, once its escapes are read or
// as a quote escapes it, is let pass.
namespace fuzz {

inline std::atomic<bool>& InputSpeaksOfALibrary() {
    static std::atomic<bool> speaks = false;
    return speaks;
}

// From now until the next call, every line logged must be in the game's words, as a refusal thrown must be for
// Refused.
inline void WatchLogWhileReading(const std::string& input) {
    static const bool watching = [] {
        engine::Log::Watch([](engine::LogLevel, std::string_view line) {
            if (InputSpeaksOfALibrary() || !support::SpeaksOfALibrary(line)) return;
            std::fprintf(stderr, "logged in a library's words: %.*s\n", static_cast<int>(line.size()), line.data());
            __builtin_trap();
        });
        return true;
    }();
    (void)watching;
    std::string read;
    try {
        read = engine::ReadJson(input, engine::JsonLimit::Reply)
                   .dump(-1, ' ', false, engine::Json::error_handler_t::replace);
    } catch (const std::exception&) {
        // Not JSON: a line can only quote it as it stands.
    }
    // A quote escapes what is not text, and "\x9c" before "annot use" reads as "cannot use".
    InputSpeaksOfALibrary() = support::SpeaksOfALibrary(input) || support::SpeaksOfALibrary(read) ||
                              support::SpeaksOfALibrary(engine::Log::Quote(input, input.size()));
}

// Refused, for a reader that quotes what it found.
inline void RefusedQuoting(const std::exception& error) {
    if (!InputSpeaksOfALibrary()) Refused(error);
}

}  // namespace fuzz
