#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>

#include <atomic>
#include <mutex>

namespace engine {
namespace {

std::mutex mutex;
std::unique_ptr<spdlog::logger> fileLog;
std::function<void(LogLevel, std::string_view)> currentWatcher;
std::string fatalMessage;
std::atomic<int> errorCount;
bool printEverything;

void WriteToFile(LogLevel level, std::string_view text) {
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    if (fileLog) fileLog->log(Levels[static_cast<int>(level)], text);
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex);
    if (level == LogLevel::Error) ++errorCount;
    WriteToFile(level, text);
    if (level == LogLevel::Error || printEverything) fmt::print(stderr, "{}\n", text);
    if (currentWatcher) currentWatcher(level, text);
}

int Log::ErrorCount() {
    return errorCount;
}

void Log::CountSilentError() {
    ++errorCount;
}

void Log::Open(const std::filesystem::path& file, bool verbose) {
    std::unique_lock lock(mutex);
    errorCount = 0;
    fatalMessage.clear();
    printEverything = verbose;
    fileLog.reset();
    try {
        fileLog = std::make_unique<spdlog::logger>("", std::make_shared<spdlog::sinks::basic_file_sink_st>(file, true));
        fileLog->set_pattern("%Y-%m-%d %T.%e %l: %v");
        fileLog->flush_on(spdlog::level::info);
        // A full disk is reported by whoever fails to save, not once for every line.
        fileLog->set_error_handler([](const std::string&) {});
    } catch (const spdlog::spdlog_ex& error) {
        lock.unlock();
        Error(error.what());
    }
}

void Log::Watch(std::function<void(LogLevel, std::string_view)> watcher) {
    std::lock_guard lock(mutex);
    currentWatcher = std::move(watcher);
}

void Fatal(const std::string& message) {
    std::lock_guard lock(mutex);
    if (fatalMessage.empty()) fatalMessage = message;
    WriteToFile(LogLevel::Error, message);
    throw FatalError(message);
}

std::string FatalMessage() {
    std::lock_guard lock(mutex);
    return fatalMessage;
}

}  // namespace engine
