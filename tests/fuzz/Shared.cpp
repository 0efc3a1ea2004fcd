#include "Shared.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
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

std::size_t& DeclaredLength() {
    static std::size_t bytes = 0;
    return bytes;
}

[[noreturn]] void Unusable(const std::string& why) {
    std::fprintf(stderr, "%s\n", why.c_str());
    std::exit(1);
}

// "max_len = N" under "[libfuzzer]", from the options file beside the program. A target without one is a fault of
// the target, not of an input: the run stops.
std::size_t ReadMaxLength(const std::filesystem::path& options) {
    std::ifstream file(options);
    if (!file) Unusable(options.string() + ": there is no such file, and every target declares its longest input there");
    std::string line, section;
    std::optional<std::size_t> bytes;
    for (int number = 1; std::getline(file, line); ++number) {
        std::erase_if(line, [](unsigned char c) { return std::isspace(c); });
        if (line.empty() || line.starts_with('#')) continue;
        if (line.starts_with('[')) {
            section = line;
            continue;
        }
        if (section != "[libfuzzer]" || !line.starts_with("max_len=")) continue;
        std::size_t value = 0;
        const std::string_view digits = std::string_view(line).substr(8);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error != std::errc{} || end != digits.data() + digits.size() || value == 0)
            Unusable(options.string() + ":" + std::to_string(number) + ": max_len is no length in bytes");
        bytes = value;
    }
    if (!bytes) Unusable(options.string() + ": it declares no max_len under [libfuzzer]");
    return *bytes;
}

}  // namespace

// Run once before the first input, by the fuzzer and by the replay alike.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    DeclaredLength() = ReadMaxLength(std::string((*argv)[0]) + ".options");
#ifdef BRENNOCK_FUZZ
    // Without -max_len the fuzzer makes inputs as long as its longest seed, or 4096 bytes: far short of what an
    // attacker of the reader would send.
    static std::string flag;
    static std::vector<char*> flags;
    flags.assign(*argv, *argv + *argc);
    const bool given =
        std::ranges::any_of(flags, [](const char* arg) { return std::string_view(arg).starts_with("-max_len="); });
    if (given) return 0;
    flag = "-max_len=" + std::to_string(DeclaredLength());
    flags.push_back(flag.data());
    *argc = static_cast<int>(flags.size());
    flags.push_back(nullptr);
    *argv = flags.data();
#endif
    return 0;
}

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

std::size_t MaxLength() {
    return DeclaredLength();
}

engine::Engine& Engine() {
    return *TheRun().engine;
}

const std::filesystem::path& DataFolder() {
    return engine::Application::DataFolder();
}

}  // namespace fuzz
