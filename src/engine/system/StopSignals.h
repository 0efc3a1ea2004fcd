#pragma once

#include <initializer_list>

namespace engine {

// From now on the first of these signals calls `note` (which may only set a flag), and the next ends the process
// at once, for a shutdown that hangs; but SIGHUP again does not, as a closing terminal may send it twice. A signal
// ignored from the start stays so, as a shell asks of what it starts in the background or under nohup.
void NoteStopSignals(void (*note)(int signal), std::initializer_list<int> signals);

// SIGINT, SIGTERM and SIGHUP end the run as closing its window does: the next frame asks Input to quit, naming the
// signal. Call with the engine running; the test driver has its own.
void QuitOnSignals();

}  // namespace engine
