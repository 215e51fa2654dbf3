#include "ui/system_info.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace grelk {

namespace {

// System-information tools of desktops without the registered one, best first.
constexpr std::array<const char*, 3> PlatformTools = {"hardinfo", "kinfocenter",
                                                      "gnome-system-monitor"};

// Closes an opened key on every way out, a thrown failure included.
class OpenedKey {
public:
    OpenedKey(RegistryReader& reader, RegistryKey opened) : registry(reader), key(opened) {}
    ~OpenedKey() { registry.CloseKey(key); }
    OpenedKey(const OpenedKey&) = delete;
    OpenedKey& operator=(const OpenedKey&) = delete;
    RegistryKey Key() const { return key; }

private:
    RegistryReader& registry;
    RegistryKey key;
};

bool StartPlatformTool(ProgramStarter& programs) {
    for (const char* name : PlatformTools) {
        const std::string path = programs.FindProgram(name);
        if (!path.empty() && programs.StartProgram(path)) return true;
    }
    return false;
}

// Without a registry nothing is registered.
class NoRegistry : public RegistryReader {
public:
    bool OpenKey(RegistryKey, const std::string&, std::uint32_t, RegistryKey&) override {
        return false;
    }
    bool QueryValue(RegistryKey, const std::string&, std::uint32_t&, std::span<char>,
                    std::uint32_t&) override {
        return false;
    }
    void CloseKey(RegistryKey) override {}
};

class DesktopPrograms : public ProgramStarter {
public:
    bool FileExists(const std::string& path) override {
        return QFileInfo(QString::fromStdString(path)).isFile();
    }
    std::string FindProgram(const std::string& name) override {
        // Only absolute folders: a relative entry would run whatever lies in the current folder.
        QStringList folders =
            qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
        folders.removeIf([](const QString& folder) { return QDir::isRelativePath(folder); });
        if (folders.isEmpty()) return {};
        return QStandardPaths::findExecutable(QString::fromStdString(name), folders).toStdString();
    }
    bool StartProgram(const std::string& path) override {
        // Started directly, never through a shell, and with no arguments.
        return !path.empty() && QProcess::startDetached(QString::fromStdString(path), {});
    }
};

} // namespace

bool GetKeyValue(RegistryReader& registry, RegistryKey keyRoot, const std::string& keyName,
                 const std::string& subKeyRef, std::string& keyVal) {
    RegistryKey opened = 0;
    if (!registry.OpenKey(keyRoot, keyName, KeyAccessMask, opened)) {
        keyVal.clear();
        return false;
    }
    const OpenedKey key(registry, opened);
    std::array<char, KeyValueBufferSize> buffer{};
    std::uint32_t type = 0;
    std::uint32_t byteCount = KeyValueBufferSize;
    if (!registry.QueryValue(key.Key(), subKeyRef, type, buffer, byteCount)) {
        keyVal.clear();
        return false;
    }
    if (byteCount == 0) throw std::runtime_error("registry value " + subKeyRef + " is empty");
    // A reader that claims more than it could have written is broken.
    byteCount = std::min(byteCount, KeyValueBufferSize);
    // A string stored with its terminating zero loses it; one stored without keeps every byte.
    const std::size_t kept = buffer[byteCount - 1] == '\0' ? byteCount - 1 : byteCount;
    if (type == RegString) {
        keyVal.assign(buffer.data(), kept);
    } else if (type == RegNumber) {
        std::uint32_t number = 0;
        for (std::uint32_t index = std::min<std::uint32_t>(byteCount, 4); index-- > 0;)
            number = (number << 8) | static_cast<unsigned char>(buffer[index]);
        keyVal = std::to_string(number);
    }
    return true;
}

bool StartSysInfo(RegistryReader& registry, ProgramStarter& programs) {
    try {
        std::string sysInfoPath;
        bool found = false;
        // The registered path is started as it is, without checking that it exists.
        if (GetKeyValue(registry, HKeyLocalMachine, SysInfoKey, SysInfoValue, sysInfoPath)) {
            found = true;
        } else if (GetKeyValue(registry, HKeyLocalMachine, SysInfoLocationKey, SysInfoLocationValue,
                               sysInfoPath)) {
            sysInfoPath += SysInfoProgram;
            found = programs.FileExists(sysInfoPath);
        }
        if (found && programs.StartProgram(sysInfoPath)) return true;
    } catch (const std::exception&) {
        // An unreadable value ends the registry route at once.
    }
    return StartPlatformTool(programs);
}

RegistryReader& PlatformRegistry() {
    static NoRegistry registry;
    return registry;
}

ProgramStarter& PlatformPrograms() {
    static DesktopPrograms programs;
    return programs;
}

} // namespace grelk
