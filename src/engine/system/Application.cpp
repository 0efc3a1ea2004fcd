/*
 * Answers where the program's data and resources lie, what the machine is and which language to
 * use. Configure fills in the folders left empty and stores the options. Options reads that stored
 * copy, and DataFolder, ResourceFolder and SystemLanguage read through it, so Configure has to run
 * before them.
 */
#include "engine/system/Application.h"

#include <unistd.h>

#include <fstream>
#include <thread>

#include "engine/base/Service.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string FirstVariable(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // A variable that is set but empty counts as unset, and the next name is tried.
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return "";
}

fs::path DefaultDataFolder() {
    const fs::path shared = FirstVariable({"XDG_DATA_HOME"});
    return (shared.empty() ? fs::path(FirstVariable({"HOME"})) / ".local/share" : shared) / "brennock";
}

// Beside the program in a build folder; under share/ once installed.
fs::path DefaultResourceFolder() {
    // For a program in /usr/bin the installed folder is /usr/share/brennock. Resources beside the
    // program win, and their path is also the answer when neither folder exists.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = programFolder.parent_path() / "share/brennock";
    return !fs::exists(programFolder / "resources") && fs::exists(installed) ? installed : programFolder / "resources";
}

int ProcessorMegahertz() {
    // This figure is in kilohertz: 3600000 gives 3600. Where the file cannot be read,
    // /proc/cpuinfo is searched instead.
    if (int kilohertz = 0; std::ifstream("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq") >> kilohertz) {
        return kilohertz / 1000;
    }
    std::ifstream facts("/proc/cpuinfo");
    for (std::string line; std::getline(facts, line);) {
        // atoi skips the blanks after the colon and stops at the point, so "cpu MHz : 2400.123"
        // gives 2400.
        if (line.starts_with("cpu MHz")) return std::atoi(line.c_str() + line.find(':') + 1);
    }
    return 0;
}

}  // namespace

void Application::Configure(RunOptions options) {
    if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
    if (options.resourceFolder.empty()) options.resourceFolder = DefaultResourceFolder();
    // Made absolute now, so that a later change of working directory does not move the folders.
    options.dataFolder = fs::absolute(options.dataFolder);
    options.resourceFolder = fs::absolute(options.resourceFolder);
    Service<RunOptions>() = std::move(options);
}

const RunOptions& Application::Options() {
    return Service<RunOptions>();
}

const fs::path& Application::DataFolder() {
    return Options().dataFolder;
}

const fs::path& Application::ResourceFolder() {
    return Options().resourceFolder;
}

std::string Application::Version() {
    return BRENNOCK_VERSION;
}

Language Application::SystemLanguage() {
    // The first variable with a value decides alone: LANGUAGE=en with LANG=zh_CN.UTF-8 gives
    // English.
    const bool chinese = FirstVariable({"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}).starts_with("zh");
    return Options().language.value_or(chinese ? Language::ChineseSimplified : Language::English);
}

Application::Hardware Application::ReadHardware() {
    // The product is in bytes and the shift makes it mebibytes: 4194304 pages of 4096 bytes give
    // 16384.
    const int memory = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
    // A desktop has no portable figure for graphics memory; as on a phone, count it as shared.
    return {memory, memory, ProcessorMegahertz(), static_cast<int>(std::thread::hardware_concurrency())};
}

Application::Switches& Application::Controls() {
    return Service<Switches>();
}

}  // namespace engine
