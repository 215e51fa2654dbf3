#pragma once

#include "tests/support/fakes.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace grelk::testing {

// A tiny file system of its own, mounted for the test and gone after it. Where the test may, it
// first takes a private mount table, so the disk is never seen outside it, even after a crash.
// Mounting needs root (CI runs as root); elsewhere Failure says why and the test skips.
class TinyDisk {
public:
    TinyDisk() {
        std::filesystem::create_directories(Path());
        // A program with one thread may take its own mount table; the mounts it sees stay
        // private so nothing mounted here reaches the system's.
        if (::unshare(CLONE_NEWNS) == 0)
            ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
        if (::mount("tmpfs", Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0700") !=
            0)
            failure = std::strerror(errno);
    }
    ~TinyDisk() {
        if (failure.empty()) ::umount2(Path().c_str(), MNT_DETACH);
    }
    TinyDisk(const TinyDisk&) = delete;
    TinyDisk& operator=(const TinyDisk&) = delete;

    // Why no disk could be mounted; empty when it was.
    const std::string& Failure() const { return failure; }
    // CI runs as root and sets GRELK_MOUNT_REQUIRED: there a disk that cannot be mounted fails
    // the test rather than skipping it unseen.
    static bool Required() { return std::getenv("GRELK_MOUNT_REQUIRED") != nullptr; }
    std::filesystem::path Path() const { return folder.Path() / "disk"; }

    // Writes a filler file until the disk takes no more.
    void Fill() const {
        const int fd = ::open((Path() / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        const std::string block(1024, 'f');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        // Whatever still fits, byte by byte.
        while (::write(fd, "f", 1) > 0) {
        }
        ::close(fd);
    }
    void Free() const { std::filesystem::remove(Path() / "filler"); }

private:
    TempFolder folder;
    std::string failure;
};

} // namespace grelk::testing
