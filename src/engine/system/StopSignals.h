#pragma once

namespace engine {

// From now on SIGINT, SIGTERM and SIGHUP end the run as closing its window does: the handler only notes the signal,
// and the next frame asks Input to quit, naming it. A second one ends the process at once, for a shutdown that
// hangs. A signal ignored from the start stays so, as a shell asks of what it starts in the background or under
// nohup. Call with the engine running; the test driver has its own.
void QuitOnSignals();

}  // namespace engine
