#pragma once

#include "common/ports.h"

#include <string>

namespace grelk {

// The sounds of the running game, lent to a second game (the level editor's play-test): it
// plays the waves the first one loaded, and never opens, loads or closes the mixer, so the
// running game's session and its sound-device hold stay as they are.
class BorrowedSounds final : public Sounds {
public:
    explicit BorrowedSounds(Sounds& lender) : owner(lender) {}

    bool MixInit() override { return true; }
    void MixLoadWave(const std::string&, int) override {}
    void MixPlay(int slot, int loops) override { owner.MixPlay(slot, loops); }
    void MixCloseAll() override {}
    void MixPlayPanned(int slot, int loops, int pan) override {
        owner.MixPlayPanned(slot, loops, pan);
    }
    void MixPlayTick(int distance, int side) override { owner.MixPlayTick(distance, side); }

private:
    Sounds& owner;
};

} // namespace grelk
