/*
 * Computes progress from counters that the loop's thread updates, and aborts by setting a flag
 * before waking that thread.
 */
#include "engine/http/HttpTransfer.h"

#include <algorithm>

namespace engine {

float HttpTransfer::Progress() const {
    if (State() == TransferState::Finished) return 1;
    const std::int64_t total = length;
    return total > 0 ? std::min(1.0f, static_cast<float>(downloaded) / static_cast<float>(total)) : 0;
}

void HttpTransfer::Abort() {
    abortWanted = true;
    if (wakeLoop) wakeLoop();
}

}  // namespace engine
