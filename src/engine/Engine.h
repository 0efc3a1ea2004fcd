#pragma once

#include "engine/base/Time.h"
#include "engine/system/Application.h"
#include "engine/system/FolderLock.h"

namespace engine {

// One run of the engine, from its options to the teardown of everything it made. One exists at a time.
// The constructor throws FatalError when the settings or the preferences cannot be used, or when another game plays
// on the data folder.
class Engine {
public:
    explicit Engine(RunOptions options);
    Engine(const Engine&) = delete;
    ~Engine();

    // Ends the process from wherever it is, for a caller that cannot return: the running engine, if any, stops as
    // its destructor stops it (the profile's last changes, threads joined, the scene and the services destroyed),
    // then the process ends with `status`, destroying nothing else. All of it takes no display.
    [[noreturn]] static void EndProcess(int status);

    // One frame, without drawing: the same for the window and for tests.
    void Step(float seconds = FrameSeconds);

private:
    void Stop();

    // Held from before the log is opened until the services are gone, the last of the profile saved.
    FolderLock dataFolderLock;
    // Goes last but the lock, also when the constructor throws.
    struct ServiceScope {
        ~ServiceScope();
    } services;
    double fixedTimeOwed = 0;
    bool stopped = false;
};

}  // namespace engine
