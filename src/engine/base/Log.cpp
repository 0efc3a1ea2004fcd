#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "engine/base/Immortal.h"

namespace engine {
namespace {

// The log is written until the last moment of the process, by threads and destructors that exit() may reach after
// it has destroyed the statics made after these: none of them is ever destroyed. The file's lines are flushed as
// they are written.
std::mutex mutex;
Immortal<std::unique_ptr<spdlog::logger>> keptFileLog;
Immortal<std::function<void(LogLevel, std::string_view)>> keptWatcher;
Immortal<std::string> keptFatalMessage;
std::unique_ptr<spdlog::logger>& fileLog = keptFileLog.value;
std::function<void(LogLevel, std::string_view)>& currentWatcher = keptWatcher.value;
std::string& fatalMessage = keptFatalMessage.value;
std::atomic<int> errorCount;
bool printEverything;

void WriteToFile(LogLevel level, std::string_view text) {
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    if (fileLog) fileLog->log(Levels[static_cast<int>(level)], text);
}

void WriteLine(LogLevel level, std::string_view text, bool toTerminal) {
    std::lock_guard lock(mutex);
    if (level == LogLevel::Error) ++errorCount;
    WriteToFile(level, text);
    if (toTerminal || printEverything) fmt::print(stderr, "{}\n", text);
    if (currentWatcher) currentWatcher(level, text);
}

// The length of the UTF-8 sequence that starts with `lead`, or 0 where none can start.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The text as a line of the log holds it: cut at the longest line, into `cut`, saying how much was left out.
std::string_view Capped(std::string_view text, std::string& cut) {
    if (text.size() <= Log::LongestLine) return text;
    const std::string_view kept = Log::Cut(text, Log::LongestLine);
    cut = fmt::format("{}... ({} bytes cut)", kept, text.size() - kept.size());
    return cut;
}

}  // namespace

bool Log::IsText(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = SequenceLength(lead);
        if (length == 0 || at + length > text.size()) return false;
        if (length == 1 && (lead == 0x7F || (lead < 0x20 && lead != '\t' && lead != '\n' && lead != '\r'))) {
            return false;
        }
        const auto second = static_cast<unsigned char>(length > 1 ? text[at + 1] : 0x80);
        // Overlong forms, surrogates and code points past U+10FFFF.
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
            (lead == 0xF4 && second > 0x8F)) {
            return false;
        }
        for (std::size_t next = 1; next < length; ++next) {
            if ((static_cast<unsigned char>(text[at + next]) & 0xC0) != 0x80) return false;
        }
        at += length;
    }
    return true;
}

std::string_view Log::Cut(std::string_view text, std::size_t longest) {
    if (text.size() <= longest) return text;
    std::size_t cut = longest;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut);
}

std::string Log::Excerpt(std::string_view text) {
    if (!IsText(text)) return fmt::format("({} byte{}, not text)", text.size(), text.size() == 1 ? "" : "s");
    // Line ends are written as escapes: an excerpt stays on its line, and cannot pass for lines of the log's own.
    std::string excerpt;
    for (const char c : Cut(text, LongestExcerpt)) {
        if (c == '\n') {
            excerpt += "\\n";
        } else if (c == '\r') {
            excerpt += "\\r";
        } else {
            excerpt += c;
        }
    }
    if (text.size() <= LongestExcerpt) return excerpt;
    return fmt::format("{}... ({} bytes in all)", excerpt, text.size());
}

std::string Log::Quote(std::string_view text, std::size_t longest) {
    // Written out here rather than by the formatting library, whose escape of a byte that is no character came out
    // differently from one build to another.
    const std::string_view shown = Cut(text, longest);
    std::string quoted = "\"";
    for (std::size_t at = 0; at < shown.size();) {
        const auto lead = static_cast<unsigned char>(shown[at]);
        const std::size_t length = SequenceLength(lead);
        if (lead == '"' || lead == '\\') {
            quoted += {'\\', static_cast<char>(lead)};
        } else if (lead == '\n' || lead == '\r' || lead == '\t') {
            quoted += lead == '\n' ? "\\n" : lead == '\r' ? "\\r" : "\\t";
        } else if (length > 1 && at + length <= shown.size() && IsText(shown.substr(at, length))) {
            quoted += shown.substr(at, length);
            at += length;
            continue;
        } else if (lead < 0x20 || lead >= 0x7F) {
            quoted += fmt::format("\\x{:02x}", lead);
        } else {
            quoted += static_cast<char>(lead);
        }
        ++at;
    }
    quoted += '"';
    if (text.size() > longest) quoted += fmt::format("... ({} bytes)", text.size());
    return quoted;
}

void Log::Write(LogLevel level, std::string_view text) {
    std::string cut;
    WriteLine(level, Capped(text, cut), level == LogLevel::Error);
}

void Log::Notice(std::string_view text) {
    std::string cut;
    WriteLine(LogLevel::Info, Capped(text, cut), true);
}

int Log::ErrorCount() {
    return errorCount;
}

void Log::CountSilentError() {
    ++errorCount;
}

void Log::Open(const std::filesystem::path& file, bool verbose) {
    std::lock_guard lock(mutex);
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
    } catch (const spdlog::spdlog_ex&) {
        // Said once, as the lines that follow could be looked for in the file.
        const int reason = errno;
        printEverything = true;
        fmt::print(stderr, "cannot open the log {}: {}; the log goes to the standard error instead\n", file.string(),
                   std::strerror(reason));
    }
}

void Log::Watch(std::function<void(LogLevel, std::string_view)> watcher) {
    std::lock_guard lock(mutex);
    currentWatcher = std::move(watcher);
}

void Fatal(const std::string& message) {
    std::lock_guard lock(mutex);
    if (fatalMessage.empty()) fatalMessage = message;
    std::string cut;
    WriteToFile(LogLevel::Error, Capped(message, cut));
    throw FatalError(message);
}

std::string FatalMessage() {
    std::lock_guard lock(mutex);
    return fatalMessage;
}

}  // namespace engine
