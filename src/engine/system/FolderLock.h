#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Keeps a second game off the data folder that a game plays on: both would save over what the other saved, and
// write into one log. The lock is the kernel's, on the folder itself, so it goes with the process that holds it
// however that ends, killed or not, and a folder that cannot be written can still be locked.
class FolderLock {
public:
    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    // Locks `folder`, or throws FatalError, touching nothing in it, where another process holds it. Where the folder
    // is not there, goes on without the lock; where its file system takes no lock, says why and goes on so too.
    std::string Take(const std::filesystem::path& folder);

private:
    int descriptor = -1;
};

}  // namespace engine
