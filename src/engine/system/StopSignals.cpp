#include "engine/system/StopSignals.h"

#include <csignal>

#include "engine/base/Frame.h"
#include "engine/base/Service.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// Set inside a signal handler, so no more than a flag.
volatile std::sig_atomic_t noted = 0;

// Set before the handlers are, and read only by them.
void (*noteFirst)(int signal) = nullptr;
volatile std::sig_atomic_t caught[NSIG] = {};

void OnStopSignal(int signal) {
    if (!caught[signal]) {
        caught[signal] = 1;
        noteFirst(signal);
        return;
    }
    // A terminal that closes may send SIGHUP more than once: its window first, then the kernel as it hangs the
    // terminal up, or the shell in it passing on its own. That asks for no hurry; the shutdown under way goes on.
    if (signal == SIGHUP) return;
    // The same signal again: the shutdown hangs, and the process ends as it would have without a handler. The signal
    // is held until the handler returns.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    raise(signal);
}

void Note(int signal) {
    noted = signal;
}

const char* NameOf(int signal) {
    switch (signal) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        default: return "SIGHUP";
    }
}

}  // namespace

void NoteStopSignals(void (*note)(int signal), std::initializer_list<int> signals) {
    noteFirst = note;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : signals) {
        caught[signal] = 0;
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
    }
}

void QuitOnSignals() {
    NoteStopSignals(Note, {SIGINT, SIGTERM, SIGHUP});
    Frame::On(Phase::Input, {WholeRun(), [] {
                                 if (const int signal = noted) Service<Input>().RequestQuit(NameOf(signal));
                             }});
}

}  // namespace engine
