// Owns an open file descriptor and closes it.
#pragma once

#include <unistd.h>

class FileDescriptor {
public:
    // Takes the result of open(), which may be a failure.
    explicit FileDescriptor(int descriptor) : _descriptor(descriptor) {}
    ~FileDescriptor() {
        if (isOpen()) close(_descriptor);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool isOpen() const { return _descriptor >= 0; }
    int get() const { return _descriptor; }

private:
    int _descriptor;
};
