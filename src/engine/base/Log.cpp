#include "engine/base/Log.h"

#include <fcntl.h>
#include <pthread.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>
#include <system_error>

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

// Hands `text` to the descriptor until all of it is taken or a write fails, and tells how much was taken.
std::size_t WriteAll(int descriptor, std::string_view text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t taken = ::write(descriptor, text.data() + written, text.size() - written);
        if (taken > 0) {
            written += static_cast<std::size_t>(taken);
        } else if (taken == 0 || errno != EINTR) {
            break;
        }
    }
    return written;
}

// The log file. A line goes to it in one write; a line that the disk took only in part (full, or past the size
// that the process may write) is taken back, so that the next line does not join the rest of it. Where even that
// fails, the next line begins with a line break of its own.
class LineFile final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
public:
    // Throws std::system_error where the file cannot be made.
    explicit LineFile(const std::filesystem::path& file)
        : descriptor(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)) {
        if (descriptor < 0) throw std::system_error(errno, std::generic_category(), file.string());
    }
    LineFile(const LineFile&) = delete;
    ~LineFile() override { ::close(descriptor); }

protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        spdlog::memory_buf_t line;
        if (endsInsideALine) line.push_back('\n');
        formatter_->format(message, line);
        const int kept = errno;
        const std::size_t written = WriteAll(descriptor, {line.data(), line.size()});
        if (written == line.size()) {
            length += static_cast<off_t>(written);
            endsInsideALine = false;
        } else if (written > 0) {
            const bool takenBack =
                ::ftruncate(descriptor, length) == 0 && ::lseek(descriptor, length, SEEK_SET) == length;
            if (!takenBack) {
                length += static_cast<off_t>(written);
                endsInsideALine = true;
            }
        }
        // Whoever fails to save says why, from what its own write found.
        errno = kept;
    }
    void flush_() override {}

private:
    int descriptor;
    off_t length = 0;  // what the file holds, all of it whole lines unless endsInsideALine
    bool endsInsideALine = false;
};

void WriteToFile(LogLevel level, std::string_view text) {
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    if (fileLog) fileLog->log(Levels[static_cast<int>(level)], text);
}

void WriteLine(LogLevel level, std::string_view text, bool toTerminal) {
    std::lock_guard lock(mutex);
    if (level == LogLevel::Error) ++errorCount;
    WriteToFile(level, text);
    if (toTerminal || printEverything) Log::ToTerminal(text);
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
        fileLog = std::make_unique<spdlog::logger>("", std::make_shared<LineFile>(file));
        fileLog->set_pattern("%Y-%m-%d %T.%e %l: %v");
        fileLog->flush_on(spdlog::level::info);
        // A full disk is reported by whoever fails to save, not once for every line.
        fileLog->set_error_handler([](const std::string&) {});
    } catch (const std::system_error& error) {
        // Said once, as the lines that follow could be looked for in the file.
        printEverything = true;
        ToTerminal(fmt::format("cannot open the log {}: {}; the log goes to the standard error instead", file.string(),
                               error.code().message()));
    }
}

void Log::ToTerminal(std::string_view text) {
    std::string line;
    line.reserve(text.size() + 1);
    line.append(text) += '\n';
    const int kept = errno;
    // A pipe whose reader has gone raises SIGPIPE, which would end the game: it is held back for this thread while
    // it writes, and taken if this write raised it.
    sigset_t brokenPipe;
    sigset_t before;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, &before);
    sigset_t pending;
    sigpending(&pending);
    const bool pendingBefore = sigismember(&pending, SIGPIPE) == 1;
    WriteAll(STDERR_FILENO, line);
    if (!pendingBefore && sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1) {
        const timespec noWait{};
        sigtimedwait(&brokenPipe, nullptr, &noWait);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    errno = kept;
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
