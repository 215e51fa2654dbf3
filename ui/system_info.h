#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace grelk {

// A registry key handle, as the registry services pass it around.
using RegistryKey = std::uintptr_t;
inline constexpr RegistryKey HKeyLocalMachine = 0x80000002;
// Query, set and create values and sub-keys, enumerate, notify, create links, read control.
inline constexpr std::uint32_t KeyAccessMask = 0x2003F;
inline constexpr std::uint32_t RegString = 1;
inline constexpr std::uint32_t RegNumber = 4;
// GetKeyValue's buffer; a longer value cannot be read.
inline constexpr std::uint32_t KeyValueBufferSize = 1024;

// Where the system-information tool is registered.
inline constexpr const char* SysInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr const char* SysInfoValue = "PATH";
inline constexpr const char* SysInfoLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr const char* SysInfoLocationValue = "MSINFO";
inline constexpr const char* SysInfoProgram = "\\MSINFO32.EXE";

// The registry services the System Info button reads through; tests give a fake registry.
class RegistryReader {
public:
    virtual ~RegistryReader() = default;
    // Opens `keyName` under `root`; false when it cannot be opened.
    virtual bool OpenKey(RegistryKey root, const std::string& keyName, std::uint32_t access,
                         RegistryKey& key) = 0;
    // Copies value `valueName` into `buffer`, giving its type and the number of bytes written.
    // False when the value is missing or longer than the buffer.
    virtual bool QueryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type,
                            std::span<char> buffer, std::uint32_t& byteCount) = 0;
    virtual void CloseKey(RegistryKey key) = 0;
};

// Files and programs, so tests never start anything.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    virtual bool FileExists(const std::string& path) = 0;
    // The full path of program `name` found on the search path, or empty.
    virtual std::string FindProgram(const std::string& name) = 0;
    // Starts the program at `path` without arguments and without waiting; false when it did not
    // start.
    virtual bool StartProgram(const std::string& path) = 0;
};

// Reads value `subKeyRef` of key `keyName` into `keyVal`: a string as it is stored, less its
// terminating zero; a number as decimal text. Returns false with `keyVal` empty when the value
// cannot be read. A value of no bytes at all throws std::runtime_error.
bool GetKeyValue(RegistryReader& registry, RegistryKey keyRoot, const std::string& keyName,
                 const std::string& subKeyRef, std::string& keyVal);

// Starts the system-information tool: the registered one, else the platform's own if one is
// installed. Returns false when none started; the caller then shows the game's own
// System Information window.
bool StartSysInfo(RegistryReader& registry, ProgramStarter& programs);

// This platform's registry and programs. Without a registry every key fails to open.
RegistryReader& PlatformRegistry();
ProgramStarter& PlatformPrograms();

} // namespace grelk
