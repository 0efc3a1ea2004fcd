#pragma once

#include "Shared.h"
#include "engine/base/Log.h"

namespace fuzz {

// The readers of replies log what they refuse, which over millions of inputs would fill the disk: every so many
// inputs the log in the run's data folder is begun afresh. Run such a target with -close_fd_mask=2, as errors are
// also written to the terminal.
inline void KeepLogShort() {
    constexpr int InputsPerLog = 10000;
    static int inputs = 0;
    if (++inputs % InputsPerLog == 0) engine::Log::Open(DataFolder() / "brennock.log", false);
}

}  // namespace fuzz
