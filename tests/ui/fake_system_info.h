#pragma once

#include "ui/system_info.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace grelk::testing {

// A registry of named keys holding typed values; it counts opens and closes and records the
// values asked for, as "key/value".
class FakeRegistry : public RegistryReader {
public:
    struct Value {
        std::uint32_t Type = RegString;
        std::string Bytes;
    };
    void Set(const std::string& key, const std::string& name, Value value) {
        Keys[key][name] = std::move(value);
    }

    bool OpenKey(RegistryKey root, const std::string& keyName, std::uint32_t access,
                 RegistryKey& key) override {
        Accesses.push_back(access);
        if (root != HKeyLocalMachine || !Keys.contains(keyName)) return false;
        key = static_cast<RegistryKey>(opened.size() + 1);
        opened.push_back(keyName);
        ++OpenKeys;
        return true;
    }
    bool QueryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type,
                    std::span<char> buffer, std::uint32_t& byteCount) override {
        const std::string& keyName = opened.at(key - 1);
        Queries.push_back(keyName + "/" + valueName);
        const auto& values = Keys.at(keyName);
        const auto found = values.find(valueName);
        if (found == values.end()) return false;
        const std::string& bytes = found->second.Bytes;
        // As the real service: a value that does not fit is not read at all.
        if (bytes.size() > byteCount || bytes.size() > buffer.size()) return false;
        std::memcpy(buffer.data(), bytes.data(), bytes.size());
        type = found->second.Type;
        byteCount = static_cast<std::uint32_t>(bytes.size());
        return true;
    }
    void CloseKey(RegistryKey) override { --OpenKeys; }

    std::map<std::string, std::map<std::string, Value>> Keys;
    std::vector<std::uint32_t> Accesses;
    std::vector<std::string> Queries;
    int OpenKeys = 0; // keys opened and not closed

private:
    std::vector<std::string> opened;
};

// Files that exist, programs on the search path, and the programs started; nothing real.
class FakePrograms : public ProgramStarter {
public:
    bool FileExists(const std::string& path) override {
        Tested.push_back(path);
        return Files.contains(path);
    }
    std::string FindProgram(const std::string& name) override {
        const auto found = OnPath.find(name);
        return found == OnPath.end() ? std::string() : found->second;
    }
    bool StartProgram(const std::string& path) override {
        Started.push_back(path);
        return Startable.contains(path);
    }

    std::set<std::string> Files;
    std::set<std::string> Startable;
    std::map<std::string, std::string> OnPath; // program name to its full path
    std::vector<std::string> Tested;
    std::vector<std::string> Started;
};

} // namespace grelk::testing
