// A new, empty folder that is removed with its content when the test is done.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

class TempDir {
public:
    TempDir() : _path(std::filesystem::temp_directory_path() / "zentavo-test-XXXXXX") {
        if (!mkdtemp(_path.data())) throw std::runtime_error("cannot create " + _path);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return _path; }
    // The path of a file inside the folder.
    std::string file(const std::string& name) const { return _path + "/" + name; }

private:
    std::string _path;
};
