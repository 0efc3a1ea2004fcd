/*
 * Drives libcurl's multi interface on one thread. Add queues a job and wakes the thread; Run takes
 * over the queue, sets up a handle for each job, lets them all progress and turns the ended ones
 * into responses. Jobs leave through End, whether they finished, failed or were aborted. The mutex
 * guards `waiting` and `stopping`, while `running` belongs to the thread alone. An abort is a flag
 * on the transfer that Run checks in each round.
 */
#include "engine/http/HttpLoop.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int LongestSleepMilliseconds = 1000;
constexpr long MostRedirects = 8;
constexpr int StatusOk = 200;
// libcurl takes the limit as a signed number, so Begin caps a larger one here before the cast
// could make it negative.
constexpr std::size_t MostBytes = std::numeric_limits<curl_off_t>::max();
constexpr const char* AbortedText = "Request aborted";
// How long quitting waits for the transfers that ask to be finished.
constexpr std::chrono::milliseconds QuitGrace{2000};

// Rounds up, because libcurl reads 0 as its default and not as a tiny limit: 0.0002 seconds become
// 1 ms.
long Milliseconds(HttpClient::Duration span) {
    return std::chrono::ceil<std::chrono::milliseconds>(span).count();
}

// libcurl has one code for both time-outs. The bytes of request sent tell them apart: none means
// that the limit struck before the request went out.
TransferState StateAfter(CURL* easy, CURLcode result) {
    if (result == CURLE_OK) return TransferState::Finished;
    if (result != CURLE_OPERATION_TIMEDOUT) return TransferState::Error;
    long bytesSent = 0;
    curl_easy_getinfo(easy, CURLINFO_REQUEST_SIZE, &bytesSent);
    return bytesSent > 0 ? TransferState::TimedOut : TransferState::ConnectionTimedOut;
}

}  // namespace

HttpLoop::HttpLoop() {
    if (!multi) throw std::runtime_error("the HTTP library cannot start");
    // Run uses the members at once, so the thread starts only when they are built and `multi` is
    // known to exist.
    thread = std::thread(&HttpLoop::Run, this);
}

void HttpLoop::Add(Job job) {
    // Set before any hook sees the transfer, since Abort may be called from there. The pointer is
    // weak because a caller may keep the transfer longer than the loop lives; waking then does
    // nothing.
    job.transfer->wakeLoop = [weak = weak_from_this()] {
        if (const auto loop = weak.lock()) curl_multi_wakeup(loop->multi.get());
    };
    SetState(job, TransferState::Initial);
    SetState(job, TransferState::Queued);
    std::unique_lock lock(mutex);
    if (stopping) {
        // End calls the job's hook and completion, which may call Add again and would deadlock on
        // a held mutex.
        lock.unlock();
        return End(job, TransferState::Aborted, AbortedText);
    }
    waiting.push_back(std::move(job));
    curl_multi_wakeup(multi.get());
}

void HttpLoop::Stop() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    curl_multi_wakeup(multi.get());
    // The client stops the loop in the JoinThreads phase and again in its destructor; the second
    // time there is nothing left to join.
    if (thread.joinable()) thread.join();
}

void HttpLoop::Run() {
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> quitBy;
    while (true) {
        std::unique_lock lock(mutex);
        // Read under the same lock as the queue: once this is true, Add queues nothing more, so
        // this swap brings the last jobs.
        const bool last = stopping;
        std::vector<Job> added = std::exchange(waiting, {});
        lock.unlock();

        // Set once, so that later rounds do not extend the grace period.
        if (last && !quitBy) quitBy = Clock::now() + QuitGrace;
        const bool overdue = last && Clock::now() >= *quitBy;
        // Begin gives libcurl the entry's address, which a list keeps valid while other entries
        // come and go.
        for (Job& job : added) Begin(running.emplace_back(Running{std::move(job)}));
        for (auto next = running.begin(); next != running.end();) {
            // Remove erases the entry, so the iterator has to move on first.
            const auto entry = next++;
            const HttpTransfer& transfer = *entry->job.transfer;
            if (transfer.abortWanted || (last && (overdue || !transfer.request.finishBeforeQuitting)))
                Remove(entry, TransferState::Aborted, AbortedText);
        }
        if (last && running.empty()) return;

        int active = 0;
        curl_multi_perform(multi.get(), &active);
        CollectEnded();
        int sleep = LongestSleepMilliseconds;
        if (last) {
            if (running.empty()) return;
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(*quitBy - Clock::now()).count();
            // With 300 ms of grace left it sleeps at most 300, not 1000. A deadline just passed
            // gives 0, as libcurl refuses a negative time-out.
            sleep = static_cast<int>(std::clamp<long long>(left, 0, sleep));
        }
        // Network activity or a wake-up ends the sleep early, so new jobs and aborts do not wait
        // for its full length.
        curl_multi_poll(multi.get(), nullptr, 0, sleep, nullptr);
    }
}

void HttpLoop::Begin(Running& entry) {
    // libcurl does not copy the body given as CURLOPT_POSTFIELDS. It stays valid because the
    // entry's job holds the transfer.
    const HttpRequest& request = entry.job.transfer->request;
    const auto set = [easy = entry.easy.get()](CURLoption option, auto value) {
        curl_easy_setopt(easy, option, value);
    };
    const auto addHeader = [&](const std::string& line) {
        // The holder lets go of the list before append returns its head; otherwise reset would
        // free the very list it takes over.
        entry.headers.reset(curl_slist_append(entry.headers.release(), line.c_str()));
    };

    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https,file");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_NOSIGNAL, 1L);
    // An abort does not wait for a name lookup that hangs.
    set(CURLOPT_QUICK_EXIT, 1L);
    // A proxy from the environment could not reach a server in this very machine.
    if (request.url.starts_with("http://127.0.0.1:")) set(CURLOPT_PROXY, "");
    if (request.useTimeOuts) {
        set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(entry.job.timeOuts.connect));
        set(CURLOPT_TIMEOUT_MS, Milliseconds(entry.job.timeOuts.transfer));
    }

    const bool post = request.method == HttpRequest::Method::Post;
    if (post || !request.body.empty()) {
        set(CURLOPT_POSTFIELDS, request.body.c_str());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        // Setting POSTFIELDS turns the request into a POST, so a GET with a body needs its method
        // name put back.
        if (!post) set(CURLOPT_CUSTOMREQUEST, "GET");
        // Keeps libcurl from announcing a larger body with "Expect: 100-continue" and waiting for
        // the server's consent.
        addHeader("Expect:");
    } else {
        // Downloads only: what is posted may hold a token meant for that one server.
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MostRedirects);
    }
    for (const auto& [name, value] : request.headers) addHeader(name + ": " + value);
    set(CURLOPT_HTTPHEADER, entry.headers.get());
    // A reply that announces more than it may bring is refused before its body; OnBody cuts off one that does not.
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::min<std::size_t>(request.replyLimit, MostBytes)));
    set(CURLOPT_WRITEFUNCTION, &HttpLoop::OnBody);
    set(CURLOPT_WRITEDATA, &entry);
    set(CURLOPT_HEADERFUNCTION, &HttpLoop::OnHeader);
    set(CURLOPT_HEADERDATA, &entry);

    curl_multi_add_handle(multi.get(), entry.easy.get());
    SetState(entry.job, TransferState::Processing);
}

void HttpLoop::CollectEnded() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
        // Taking the handle off in Remove invalidates `message`, so its fields are copied first.
        CURL* easy = message->easy_handle;
        const CURLcode result = message->data.result;
        const auto entry = std::ranges::find(running, easy, [](const Running& each) { return each.easy.get(); });

        HttpResponse& response = entry->job.transfer->response;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // Reading a file brings no status code, so success with 0 counts as 200.
        response.status = result == CURLE_OK && status == 0 ? StatusOk : static_cast<int>(status);
        std::string error;
        // When OnBody refuses data, libcurl reports a mere write error, so the flag is asked
        // before `result`.
        if (entry->tooLong || result == CURLE_FILESIZE_EXCEEDED) {
            error = fmt::format("the reply is longer than {} bytes", entry->job.transfer->request.replyLimit);
            // The swap frees the memory, which clear() would keep.
            std::string().swap(response.body);
        } else if (result != CURLE_OK) {
            error = curl_easy_strerror(result);
        } else if (response.status / 100 != 2) {
            error = fmt::format("HTTP {} {}", response.status, Log::Excerpt(response.statusMessage));
        }
        Remove(entry, StateAfter(easy, result), std::move(error));
    }
}

void HttpLoop::Remove(std::list<Running>::iterator entry, TransferState state, std::string error) {
    // libcurl wants a handle taken off before its cleanup, which erase brings about. End comes in
    // between, as it still needs the job.
    curl_multi_remove_handle(multi.get(), entry->easy.get());
    End(entry->job, state, std::move(error));
    running.erase(entry);
}

void HttpLoop::SetState(const Job& job, TransferState state) {
    job.transfer->state = state;
    if (job.stateHook) job.stateHook(job.transfer, state);
}

void HttpLoop::End(const Job& job, TransferState state, std::string error) {
    HttpResponse& response = job.transfer->response;
    response.state = state;
    response.error = std::move(error);
    // The final state is published after the response is filled, because other threads read the
    // response once IsDone is true.
    SetState(job, state);
    if (job.onDone) Guarded("an HTTP completion", [&] { job.onDone(response); });
}

size_t HttpLoop::OnBody(char* data, size_t, size_t size, void* entry) {
    Running& running = *static_cast<Running*>(entry);
    HttpTransfer& transfer = *running.job.transfer;
    // The body never exceeds the limit, so this subtraction cannot wrap, as a sum of sizes might.
    // With a limit of 100 and 90 bytes held, a piece of 11 is refused.
    if (size > transfer.request.replyLimit - transfer.response.body.size()) {
        running.tooLong = true;
        return 0;
    }
    try {
        transfer.response.body.append(data, size);
    } catch (const std::bad_alloc&) {
        return 0;  // fails the transfer; nothing may be thrown through the library
    }
    curl_off_t length = 0;
    curl_easy_getinfo(running.easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // libcurl gives -1 for an unknown length, which Progress shows as 0.
    transfer.length = length;
    transfer.downloaded += size;
    return size;
}

size_t HttpLoop::OnHeader(char* data, size_t, size_t size, void* entry) {
    // "HTTP/1.1 404 Not Found": the message follows the second space.
    std::string_view line(data, size);
    // Each reply in a chain of redirects brings its own status line, so the last one stays.
    if (line.starts_with("HTTP/")) {
        line = line.substr(0, line.find_first_of("\r\n"));
        // "HTTP/2 404" has no second space, and its message becomes empty.
        const size_t space = line.find(' ', line.find(' ') + 1);
        static_cast<Running*>(entry)->job.transfer->response.statusMessage =
            space == line.npos ? "" : line.substr(space + 1);
    }
    return size;
}

}  // namespace engine
