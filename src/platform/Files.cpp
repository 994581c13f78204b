/*
 * Wraps the system's file calls so that failures come back as a result and an optional Error
 * instead of an exception. Saving goes through a temporary file that is written out in full and
 * then renamed over the target, so a reader finds either the old content or the new. The helpers
 * that read and write return 0 or a system error number, which fail turns into a message with the
 * path.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/FileDescriptor.h"

namespace fs = std::filesystem;

namespace {

// Records the system error `code` and returns false.
bool fail(const std::string& path, int code, Files::Error* error) {
    const std::error_code reason(code, std::generic_category());
    if (error) *error = {reason, path + ": " + reason.message()};
    return false;
}

// Like the next one, returns 0 or the system error.
int readInto(std::string& content, const std::string& path, size_t maxBytes) {
    // Without O_NONBLOCK, opening a named pipe would wait for a writer.
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status = {};
    if (!file.isOpen() || fstat(file.get(), &status) != 0) return errno;
    // Devices, pipes and sockets are refused, since they have no definite end to read up to.
    if (!S_ISREG(status.st_mode)) return S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    char block[1 << 16];
    while (const ssize_t count = ::read(file.get(), block, sizeof block)) {
        // An interrupted read is simply tried again. Any other error number is copied into the
        // result before the descriptor is closed, which could change errno.
        if (count < 0 && errno != EINTR) return errno;
        if (count > 0) content.append(block, count);
        // Tested after each block, so a file that is too large is given up at most one block
        // beyond the limit, even if it grows while it is read.
        if (content.size() > maxBytes) return EFBIG;
    }
    return 0;
}

int writeToDisk(const std::string& path, std::string_view content) {
    // A symbolic link in the file's place makes the call fail, so nothing is written through it.
    const FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666));
    if (!file.isOpen()) return errno;
    while (!content.empty()) {
        const ssize_t count = write(file.get(), content.data(), content.size());
        if (count < 0 && errno != EINTR) return errno;
        // A write may take only part of the content, and the loop goes on with what is left.
        if (count > 0) content.remove_prefix(count);
    }
    // The content has to reach the disk before the caller renames the file; otherwise a power cut
    // could leave the final name on incomplete data.
    return fsync(file.get()) == 0 ? 0 : errno;
}

std::string folderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    // A bare file name has no parent path and means the current folder.
    return folder.empty() ? "." : folder.string();
}

// Makes a rename last. Some file systems cannot do this, and the rename has happened either way.
void syncFolderOf(const std::string& path) {
    const FileDescriptor folder(open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.isOpen()) fsync(folder.get());
}

template <typename Iterator>
std::vector<std::string> entriesOf(const std::string& folder, bool filesOnly) {
    std::vector<std::string> names;
    std::error_code error, ignored;
    // A folder that cannot be opened gives an empty list, and an error on the way ends the list
    // early; neither is reported.
    for (Iterator entry(folder, error); !error && entry != Iterator(); entry.increment(error)) {
        if (!filesOnly || entry->is_regular_file(ignored)) names.push_back(entry->path().lexically_relative(folder));
    }
    // The system returns entries in no particular order, so sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

}  // namespace

bool Files::exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> Files::read(const std::string& path, size_t maxBytes, Error* error) {
    std::string content;
    const int code = readInto(content, path, maxBytes);
    if (code == 0) return content;
    fail(path, code, error);
    return std::nullopt;
}

bool Files::writeAtomic(const std::string& path, std::string_view content, Error* error) {
    if (!createFolders(folderOf(path), error)) return false;
    // It lies in the same folder because a rename cannot cross file systems. The name is fixed, so
    // two writers of one path must not run at once.
    const std::string temporary = path + ".tmp";
    int code = writeToDisk(temporary, content);
    if (code == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) code = errno;
    if (code != 0) {
        // The target has not been touched at this point, so a failed save leaves the previous file
        // as it was.
        unlink(temporary.c_str());
        return fail(path, code, error);
    }
    syncFolderOf(path);
    return true;
}

bool Files::createFolders(const std::string& folder, Error* error) {
    std::error_code code;
    fs::create_directories(folder, code);
    // A folder that already exists is no error.
    return !code || fail(folder, code.value(), error);
}

bool Files::remove(const std::string& path, Error* error) {
    // A file that is already gone counts as removed.
    return unlink(path.c_str()) == 0 || errno == ENOENT || fail(path, errno, error);
}

std::optional<std::string> Files::moveAside(const std::string& path, const std::string& suffix, Error* error) {
    std::string target = path + suffix;
    // A rename would replace an existing target, so a free name is sought first: with the suffix
    // ".bak", "save.bak" is followed by "save.bak-2" and "save.bak-3".
    for (int number = 2; exists(target); ++number) target = path + suffix + "-" + std::to_string(number);
    if (std::rename(path.c_str(), target.c_str()) != 0) {
        fail(path, errno, error);
        return std::nullopt;
    }
    syncFolderOf(path);
    return target;
}

std::vector<std::string> Files::list(const std::string& folder) {
    return entriesOf<fs::directory_iterator>(folder, false);
}

std::vector<std::string> Files::listRecursive(const std::string& folder) {
    return entriesOf<fs::recursive_directory_iterator>(folder, true);
}
