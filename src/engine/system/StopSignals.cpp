#include "engine/system/StopSignals.h"

#include <csignal>

#include "engine/base/Frame.h"
#include "engine/base/Service.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// Set inside a signal handler, so no more than a flag.
volatile std::sig_atomic_t noted = 0;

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
    struct sigaction action {};
    action.sa_handler = note;
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int signal : signals) {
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
