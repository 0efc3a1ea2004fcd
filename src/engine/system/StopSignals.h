#pragma once

#include <initializer_list>

namespace engine {

// From now on each of these signals calls `note` (which may only set a flag) the first time, and ends the process
// at once the second time, for a shutdown that hangs; but SIGHUP does not, as a terminal that closes may send it
// twice. A signal ignored from the start stays so, as a shell asks of what it starts in the background or under nohup.
void NoteStopSignals(void (*note)(int signal), std::initializer_list<int> signals);

// SIGINT, SIGTERM and SIGHUP end the run as closing its window does: the next frame asks Input to quit, naming the
// signal. Call with the engine running; the test driver has its own.
void QuitOnSignals();

}  // namespace engine
