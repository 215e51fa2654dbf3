/*
 * Every sound call does nothing, and MixInit returns false to report no sound.
 */
#include "sound/silent_sounds.h"

namespace grelk {

bool SilentSounds::MixInit() {
    return false;
}
void SilentSounds::MixLoadWave(const std::string&, int) {}
void SilentSounds::MixPlay(int, int) {}
void SilentSounds::MixCloseAll() {}

} // namespace grelk
