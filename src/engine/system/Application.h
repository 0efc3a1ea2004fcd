#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

enum class Language { English, ChineseSimplified };

// What a run is started with.
struct RunOptions {
    std::filesystem::path dataFolder;      // empty: $XDG_DATA_HOME/brennock
    std::filesystem::path resourceFolder;  // empty: found beside the program
    std::filesystem::path settingsFile;    // overrides members of the shipped settings
    std::optional<std::uint32_t> seed;
    std::optional<Language> language;  // in place of the system's
    bool verbose = false;
    // No sound is played, and real time follows the frames.
    bool simulated = false;
};

// Facts about the run and the machine, and the few switches that a phone would have.
namespace Application {

const RunOptions& Options();
const std::filesystem::path& DataFolder();
const std::filesystem::path& ResourceFolder();
std::string Version();
Language SystemLanguage();

struct Hardware {
    int memoryMegabytes;
    int graphicsMegabytes;
    int processorMegahertz;
    int processorCount;
};
Hardware ReadHardware();

struct Switches {
    int targetFrameRate = 60;
    int qualityLevel = 3;
    // Seconds, or -1 to keep the screen awake.
    int sleepTimeout = 0;
    bool quitRequested = false;
};
Switches& Controls();

// For the engine: fills in the defaults and keeps the result.
void Configure(RunOptions options);

}  // namespace Application
}  // namespace engine
