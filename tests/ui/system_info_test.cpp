/*
 * Checks registry reads and the launching of a system information tool through fakes that record
 * opened keys, queries, existence tests and starts, and then the platform's own registry and
 * program starter. GetKeyValue drops a single terminating zero from strings, writes numbers as
 * unsigned decimal text, closes every key it opens and signals failure by its return value, except
 * for a value of no bytes, which throws. StartSysInfo tries the registered tool path, then the
 * tool inside the registered folder, and without either, programs found on the search path in turn
 * until one starts.
 */
#include "tests/support/fakes.h"
#include "tests/ui/fake_system_info.h"
#include "ui/system_info.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <filesystem>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace grelk {
namespace {

using namespace std::string_literals;
using testing::FakePrograms;
using testing::FakeRegistry;

const std::string ToolPath =
    "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";
const std::string ToolFolder = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo";
// The path expected to be built from the folder value: the folder, a backslash and the file name
// in capitals.
const std::string ToolInFolder = ToolFolder + "\\MSINFO32.EXE";

// Callers add any terminating zero themselves, using an s literal or '\0', since a plain literal
// converted to std::string stops at its first zero byte.
FakeRegistry::Value Text(const std::string& bytes) {
    return {RegString, bytes};
}

TEST(GetKeyValue, TrimsOnlyATerminatingZeroAndReadsNumbersAsDecimal) {
    struct Case {
        const char* Rule;
        FakeRegistry::Value Stored;
        bool Read;
        std::string Expected;
    };
    // The buffer sizes imply 1024 bytes: 1023 characters plus the zero fit, while 1024 plus the
    // zero do not. Numbers are read low byte first: 2A 01 00 00 is 0x12A, which is 298. An unknown
    // type returns true but leaves the text untouched.
    const Case cases[] = {
        {"a string with its terminating zero loses it", Text("C:\\msinfo.exe\0"s), true,
         "C:\\msinfo.exe"},
        {"a string without one keeps every character", Text("C:\\msinfo.exe"), true,
         "C:\\msinfo.exe"},
        {"only the last zero goes", Text("ab\0\0"s), true, "ab\0"s},
        {"a one-byte zero string reads empty", Text("\0"s), true, ""},
        {"a value filling the buffer exactly is read", Text(std::string(1023, 'x') + '\0'), true,
         std::string(1023, 'x')},
        {"a value longer than the buffer is unreadable", Text(std::string(1024, 'x') + '\0'), false,
         ""},
        {"a number reads as decimal text", {RegNumber, "\x2A\x01\0\0"s}, true, "298"},
        {"a number reads unsigned", {RegNumber, "\xFF\xFF\xFF\xFF"s}, true, "4294967295"},
        {"another type leaves the text as it was", {3, "\x01\x02"s}, true, "before"},
    };
    for (const Case& each : cases) {
        FakeRegistry registry;
        registry.Set("Key", "Value", each.Stored);
        // Seeding the text shows which cases write it: the unknown type leaves it, and the
        // overlong value clears it.
        std::string keyVal = "before";
        EXPECT_EQ(GetKeyValue(registry, HKeyLocalMachine, "Key", "Value", keyVal), each.Read)
            << each.Rule;
        EXPECT_EQ(keyVal, each.Expected) << each.Rule;
        // OpenKeys back at 0 shows that the key is closed on every path, and each read asks for
        // the same single access mask.
        EXPECT_EQ(registry.OpenKeys, 0) << each.Rule;
        EXPECT_EQ(registry.Accesses, std::vector<std::uint32_t>{0x2003F}) << each.Rule;
    }
}

TEST(GetKeyValue, AMissingKeyOrValueReadsEmptyAndLeavesNoKeyOpen) {
    FakeRegistry registry;
    registry.Set("Key", "Other", Text("x"));
    std::string keyVal = "before";
    EXPECT_FALSE(GetKeyValue(registry, HKeyLocalMachine, "Missing", "Value", keyVal));
    EXPECT_EQ(keyVal, "");
    keyVal = "before";
    // A key that exists but lacks the value fails the same way as a missing key, clearing the
    // text.
    EXPECT_FALSE(GetKeyValue(registry, HKeyLocalMachine, "Key", "Value", keyVal));
    EXPECT_EQ(keyVal, "");
    EXPECT_EQ(registry.OpenKeys, 0);
}

// Even when GetKeyValue throws, the key it opened is closed, so OpenKeys is 0 after the exception.
TEST(GetKeyValue, AValueOfNoBytesIsARunTimeFailureThatStillClosesTheKey) {
    FakeRegistry registry;
    registry.Set("Key", "Value", Text(""));
    std::string keyVal;
    EXPECT_THROW(GetKeyValue(registry, HKeyLocalMachine, "Key", "Value", keyVal),
                 std::runtime_error);
    EXPECT_EQ(registry.OpenKeys, 0);
}

// The registered path is started without an existence test, so Tests stays empty; the folder route
// tests the file first and starts it only if it is there. Without either value nothing is tested
// or started.
TEST(StartSysInfo, StartsTheRegisteredToolOrSaysItIsUnavailable) {
    struct Case {
        const char* Rule;
        bool HasPath;
        std::string PathValue;
        bool HasFolder;
        bool FileThere;
        bool Startable;
        bool Started;
        std::vector<std::string> Starts;
        std::vector<std::string> Tests;
    };
    const Case cases[] = {
        {"the registered path starts without an existence test",
         true,
         ToolPath + '\0',
         true,
         true,
         true,
         true,
         {ToolPath},
         {}},
        {"a stale registered path ends in the message",
         true,
         ToolPath + '\0',
         false,
         false,
         false,
         false,
         {ToolPath},
         {}},
        {"without the path, the tool in the registered folder starts",
         false,
         "",
         true,
         true,
         true,
         true,
         {ToolInFolder},
         {ToolInFolder}},
        {"a folder without the tool ends in the message",
         false,
         "",
         true,
         false,
         true,
         false,
         {},
         {ToolInFolder}},
        {"neither value ends in the message", false, "", false, false, true, false, {}, {}},
    };
    // Fresh fakes for each case, so the recorded starts and tests belong to that case alone.
    for (const Case& each : cases) {
        FakeRegistry registry;
        FakePrograms programs;
        if (each.HasPath) registry.Set(SysInfoKey, "PATH", Text(each.PathValue));
        if (each.HasFolder) registry.Set(SysInfoLocationKey, "MSINFO", Text(ToolFolder + '\0'));
        if (each.FileThere) programs.Files.insert(ToolInFolder);
        if (each.Startable) programs.Startable = {ToolPath, ToolInFolder};

        EXPECT_EQ(StartSysInfo(registry, programs), each.Started) << each.Rule;
        EXPECT_EQ(programs.Started, each.Starts) << each.Rule;
        EXPECT_EQ(programs.Tested, each.Tests) << each.Rule;
        EXPECT_EQ(registry.OpenKeys, 0) << each.Rule;
    }
}

// A value of no bytes, which makes GetKeyValue throw, ends StartSysInfo with false after that one
// query: the folder is never read and nothing starts, though the folder route would have worked.
TEST(StartSysInfo, AnEmptyValueAtTheFirstLocationDoesNotTryTheSecond) {
    FakeRegistry registry;
    FakePrograms programs;
    registry.Set(SysInfoKey, "PATH", Text(""));
    registry.Set(SysInfoLocationKey, "MSINFO", Text(ToolFolder + '\0'));
    programs.Files.insert(ToolInFolder);
    programs.Startable.insert(ToolInFolder);
    EXPECT_FALSE(StartSysInfo(registry, programs));
    EXPECT_EQ(registry.Queries,
              std::vector<std::string>{"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO/PATH"});
    EXPECT_TRUE(programs.Started.empty());
}

// With no registry values, the programs found on the search path are tried in order, kinfocenter
// first, and the first that starts ends the search.
TEST(StartSysInfo, WithoutTheRegisteredToolThePlatformsOwnStartsIfInstalled) {
    FakeRegistry registry;
    FakePrograms programs;
    programs.OnPath = {{"kinfocenter", "/usr/bin/kinfocenter"},
                       {"gnome-system-monitor", "/usr/bin/gnome-system-monitor"}};
    programs.Startable = {"/usr/bin/kinfocenter", "/usr/bin/gnome-system-monitor"};
    EXPECT_TRUE(StartSysInfo(registry, programs));
    EXPECT_EQ(programs.Started, std::vector<std::string>{"/usr/bin/kinfocenter"});

    // One that will not start gives way to the next.
    programs.Started.clear();
    programs.Startable.erase("/usr/bin/kinfocenter");
    EXPECT_TRUE(StartSysInfo(registry, programs));
    EXPECT_EQ(programs.Started,
              (std::vector<std::string>{"/usr/bin/kinfocenter", "/usr/bin/gnome-system-monitor"}));
}

TEST(PlatformRegistry, HasNoKeysHere) {
    std::string keyVal = "before";
    EXPECT_FALSE(GetKeyValue(PlatformRegistry(), HKeyLocalMachine, SysInfoKey, "PATH", keyVal));
    EXPECT_EQ(keyVal, "");
}

// Sets an environment variable for the life of the object.
class ScopedPath {
public:
    // Saves PATH before replacing it, and the destructor puts the saved value back; copying is
    // deleted so that the value is restored only once.
    explicit ScopedPath(const QByteArray& value) : saved(qgetenv("PATH")) {
        qputenv("PATH", value);
    }
    ~ScopedPath() { qputenv("PATH", saved); }
    ScopedPath(const ScopedPath&) = delete;
    ScopedPath& operator=(const ScopedPath&) = delete;

private:
    QByteArray saved;
};

TEST(PlatformPrograms, FindsAToolOnlyInAbsoluteFoldersOfTheSearchPath) {
    testing::TempFolder folder;
    folder.Write("grelk-sysinfo-tool", "#!/bin/sh\n");
    const std::filesystem::path tool = folder.Path() / "grelk-sysinfo-tool";
    // Makes the script executable by its owner, like a program on the search path.
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
    ProgramStarter& programs = PlatformPrograms();
    {
        // PATH holds only the temporary folder as an absolute path, so the tool is found there and
        // returned with its full path.
        const ScopedPath path(QFile::encodeName(QString::fromStdString(folder.Path().string())));
        EXPECT_EQ(programs.FindProgram("grelk-sysinfo-tool"), tool.string());
        EXPECT_TRUE(programs.FileExists(tool.string()));
    }
    // A relative entry would pick up whatever lies in the current folder.
    const QString current = QDir::currentPath();
    // From the parent folder, the folder's bare name as a PATH entry would lead to the tool, so
    // the empty result shows that relative entries are skipped.
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(folder.Path().parent_path().string())));
    {
        const ScopedPath path(
            QFile::encodeName(QString::fromStdString(folder.Path().filename().string())));
        EXPECT_EQ(programs.FindProgram("grelk-sysinfo-tool"), "");
    }
    QDir::setCurrent(current);
    // A missing file does not count as existing, and an empty program name does not start.
    EXPECT_FALSE(programs.FileExists((folder.Path() / "missing").string()));
    EXPECT_FALSE(programs.StartProgram(""));
}

} // namespace
} // namespace grelk
