#pragma once

#include "flow/ports.h"

namespace grelk {

// A sound module that plays nothing.
class SilentSounds final : public Sounds {
public:
    bool MixInit() override;
    void MixLoadWave(const std::string& file, int slot) override;
    void MixPlay(int slot, int loops) override;
    void MixCloseAll() override;
};

} // namespace grelk
