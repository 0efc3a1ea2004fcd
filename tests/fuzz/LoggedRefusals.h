#pragma once

#include <atomic>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/Log.h"
#include "engine/system/Json.h"
#include "support/LibraryText.h"

// For the targets whose readers log a refusal rather than throw it, as the game's handlers of replies do.
namespace fuzz {

// From now until the next call, every line logged must be in the game's words, as a refusal thrown must be for
// Refused. A line may quote the input, so an input that itself holds a library's words (as it stands, or once its
// escapes are read) is let pass.
inline void WatchLogWhileReading(const std::string& input) {
    static std::atomic<bool> quoted = false;
    static const bool watching = [] {
        engine::Log::Watch([](engine::LogLevel, std::string_view line) {
            if (quoted || !support::SpeaksOfALibrary(line)) return;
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
        // Not JSON: the log can only quote it as it stands.
    }
    quoted = support::SpeaksOfALibrary(input) || support::SpeaksOfALibrary(read);
}

}  // namespace fuzz
