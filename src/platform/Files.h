// Whole-file operations that never throw. Where one fails, `error` receives the reason.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Files {

inline constexpr size_t AnySize = SIZE_MAX;

// Why an operation failed: the system's error, and for the log the path with the system's own words.
struct Error {
    std::error_code code;
    std::string text;
};

// Whether a file or folder of that name exists.
bool exists(const std::string& path);
// Fails for anything but a regular file of at most maxBytes.
std::optional<std::string> read(const std::string& path, size_t maxBytes = AnySize, Error* error = nullptr);
// Replaces the file, creating its folders. Even after a crash or a power cut it holds the old or the new content.
bool writeAtomic(const std::string& path, std::string_view content, Error* error = nullptr);
bool createFolders(const std::string& folder, Error* error = nullptr);
// True when the file is gone afterwards, also if there was none.
bool remove(const std::string& path, Error* error = nullptr);
// Renames the file to path + suffix, numbered ("-2", "-3", …) if that name is taken, and returns the new path.
std::optional<std::string> moveAside(const std::string& path, const std::string& suffix = ".damaged",
                                     Error* error = nullptr);
// The sorted names of a folder's entries; none when it cannot be read.
std::vector<std::string> list(const std::string& folder);
// The sorted paths, relative to the folder, of all the files at any depth below it.
std::vector<std::string> listRecursive(const std::string& folder);

}  // namespace Files
