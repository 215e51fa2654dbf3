#pragma once

#include "common/ports.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace grelk::fuzz {

// A screen that checks what the game paints: a picture it has, in a cell of the storage.
// Anything else is a fault the fuzzer must report, so it aborts.
class CheckingScreen final : public Screen {
public:
    void PaintTile(int image, int x, int y) override;
    void ClearField() override {}
    void ShowScore(const QString&) override {}
    void ShowLevel(const QString&) override {}
    void ShowLivesText(const QString&) override {}
    void ShowLifeIcon(int index, bool) override;
    void ShowLevelCaption(const QString&) override {}
    void ShowLevelPanel(bool) override {}
    void SetPauseEnabled(bool) override {}
    void SetPausePressed(bool) override {}
    void ShowMessage(const QString&) override { ++Messages; }
    QString EnterName(int rank) override;
    int Messages = 0;
};

class QuietTimer final : public GameTimer {
public:
    void SetEnabled(bool enabled) override { on = enabled; }
    bool Enabled() const override { return on; }
    void SetInterval(int milliseconds) override { ms = milliseconds; }
    int Interval() const override { return ms; }

private:
    bool on = false;
    int ms = 0;
};

class SilentSounds final : public Sounds {
public:
    bool MixInit() override { return false; }
    void MixLoadWave(const std::string&, int) override {}
    void MixPlay(int, int) override {}
    void MixCloseAll() override {}
};

// The same numbers for the same seed, so a crash found once is found again.
class RepeatableRandom final : public Random {
public:
    explicit RepeatableRandom(std::uint32_t seed) : state(seed | 1u) {}
    void Seed(unsigned) override {}
    float Next() override;

private:
    std::uint32_t state;
};

class MemoryStore final : public ScoreStore {
public:
    StoreContents ReadAll(const std::vector<StoreKey>& keys) override;
    QString WriteAll(const std::vector<StoreValue>& values) override;
    StoreCopy KeepCopy() override { return {true, QStringLiteral("memory")}; }

private:
    std::map<std::pair<QString, QString>, QString> values;
};

// A folder of the target's own for the whole run, named after it and removed at exit.
const std::filesystem::path& RunFolder(const std::string& target);

// A hash of the input, to seed the random numbers from it.
std::uint32_t Hash(const std::uint8_t* data, std::size_t size);

} // namespace grelk::fuzz
