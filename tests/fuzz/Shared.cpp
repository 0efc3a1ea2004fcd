#include "Shared.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/system/Json.h"
#include "engine/system/TempFolder.h"
#include "support/LibraryText.h"

namespace fuzz {
namespace {

// The engine is made inside the constructor, so that what it makes on first use, such as function-local tables,
// is made before the run is complete and therefore outlives it at exit.
struct Run {
    Run() {
        engine.emplace(engine::RunOptions{
            .dataFolder = folder / "data", .seed = 1, .language = engine::Language::English, .simulated = true});
    }

    engine::TempFolder folder;
    std::optional<engine::Engine> engine;
};

std::atomic<bool>& InputSpeaksOfALibrary() {
    static std::atomic<bool> speaks = false;
    return speaks;
}

Run& TheRun() {
    static Run run;
    return run;
}

}  // namespace

void KeepLogShort() {
    constexpr int InputsPerLog = 10000;
    static int inputs = 0;
    if (++inputs % InputsPerLog == 0) engine::Log::Open(DataFolder() / "brennock.log", false);
}

void Reading(std::string_view input) {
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
    // As it stands, with its escapes read, and as a quote escapes it: "\x9c" before "annot use" reads "cannot use".
    InputSpeaksOfALibrary() = support::SpeaksOfALibrary(input) || support::SpeaksOfALibrary(read) ||
                              support::SpeaksOfALibrary(engine::Log::Quote(input, input.size()));
}

void Refused(const std::exception& error) {
    const bool library = dynamic_cast<const nlohmann::json::exception*>(&error) != nullptr;
    if (!library && (InputSpeaksOfALibrary() || !support::SpeaksOfALibrary(error.what()))) return;
    std::fprintf(stderr, "refused in a library's words: %s\n", error.what());
    __builtin_trap();
}

void LimitLength(int* argc, char*** argv, std::size_t bytes) {
    static std::string flag;
    static std::vector<char*> flags;
    flags.assign(*argv, *argv + *argc);
    const bool given =
        std::ranges::any_of(flags, [](const char* arg) { return std::string_view(arg).starts_with("-max_len="); });
    if (given) return;
    flag = "-max_len=" + std::to_string(bytes);
    flags.push_back(flag.data());
    *argc = static_cast<int>(flags.size());
    flags.push_back(nullptr);
    *argv = flags.data();
}

engine::Engine& Engine() {
    return *TheRun().engine;
}

const std::filesystem::path& DataFolder() {
    return engine::Application::DataFolder();
}

}  // namespace fuzz
