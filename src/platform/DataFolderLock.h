// Keeps a second copy of the game out of a data folder, where it would overwrite the first one's saves. The system
// lets go of the lock when the process ends, so a crash leaves nothing stale behind.
#pragma once

#include <optional>
#include <string>

#include "platform/FileDescriptor.h"

class DataFolderLock {
public:
    // Creates the folder if need be, and tries to lock it for the life of this object.
    explicit DataFolderLock(const std::string& folder);

    bool held() const { return _error.empty(); }
    // Why the lock is not held, in words for the player.
    const std::string& error() const { return _error; }

private:
    std::optional<FileDescriptor> _folder;
    std::string _error;
};
