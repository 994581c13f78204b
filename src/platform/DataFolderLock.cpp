#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>

#include "platform/Files.h"

DataFolderLock::DataFolderLock(const std::string& folder) {
    const std::string unusable = "无法使用存档文件夹 (cannot use the data folder) ";
    if (Files::Error reason; !Files::createFolders(folder, &reason)) {
        _error = unusable + reason.text;
        return;
    }
    _folder.emplace(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!_folder->isOpen()) {
        const std::string reason = std::strerror(errno);
        _error = unusable + folder + ": " + reason;
    } else if (flock(_folder->get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // Any other failure means a file system without locks, which is no reason to keep the player out.
        _error = "游戏已经在运行 (the game is already running on this data folder): " + folder;
    }
}
