#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace grelk {

// The reading half of the safe-file module (see files/safe_file.h), in the standard library's
// terms alone, for the parsers' callers below the windows.

// A file's name as the system has it.
using FilePath = std::filesystem::path;

// Why a file's bytes could not be had.
enum class ReadFailure {
    None,
    Missing,   // no such file
    Folder,    // a folder, not a file
    NotAFile,  // a named pipe, a device or a socket: nothing to read a file from
    TooLarge,  // longer than the limit
    Unreadable // the system refused (permissions, an I/O error)
};

struct TextRead {
    std::optional<std::string> Text;
    ReadFailure Failure = ReadFailure::None;
    int Error = 0;         // the system's error number when Unreadable
    unsigned int Type = 0; // the kind found (st_mode's type bits) when Folder or NotAFile
};

// The whole text of a regular file of at most `limit` bytes.
TextRead ReadRegularFile(const FilePath& path, std::size_t limit);
// The first `limit` bytes at most of a regular file, never TooLarge: for a reader that judges a
// text too long by itself (ask for one byte past its own limit).
TextRead ReadFileStart(const FilePath& path, std::size_t limit);

} // namespace grelk
