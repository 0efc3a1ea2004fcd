#pragma once

#include <string>

namespace engine {

// Finished means that a whole reply came, whatever its status.
enum class TransferState { Initial, Queued, Processing, Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

inline const char* NameOf(TransferState state) {
    constexpr const char* names[] = {"Initial", "Queued",  "Processing",         "Finished",
                                     "Error",   "Aborted", "ConnectionTimedOut", "TimedOut"};
    return names[static_cast<int>(state)];
}

inline bool IsFinal(TransferState state) {
    return state >= TransferState::Finished;
}

// How a transfer ended.
struct HttpResponse {
    TransferState state = TransferState::Initial;
    int status = 0;  // 0 without a reply; 200 for a file that was read
    std::string statusMessage;
    std::string body;
    std::string error;  // why it did not succeed

    bool Succeeded() const { return state == TransferState::Finished && status / 100 == 2; }
};

}  // namespace engine
