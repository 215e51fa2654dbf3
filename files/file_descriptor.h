#pragma once

#include <utility>

#include <unistd.h>

namespace grelk {

// An open file descriptor, closed on every path out unless given up with Release.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int descriptor) : fd(descriptor) {}
    ~FileDescriptor() { Reset(); }
    FileDescriptor(FileDescriptor&& other) noexcept : fd(other.Release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) Reset(other.Release());
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd; }
    bool Valid() const { return fd >= 0; }
    // Closes the descriptor held, if any, and holds `descriptor` instead.
    void Reset(int descriptor = -1) {
        if (fd >= 0) ::close(fd);
        fd = descriptor;
    }
    // Gives the descriptor up unclosed.
    int Release() { return std::exchange(fd, -1); }

private:
    int fd = -1;
};

} // namespace grelk
