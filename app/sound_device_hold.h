#pragma once

class QObject;

namespace grelk {

class Game;
class SdlMixerLibrary;

// SDL's audio thread wakes every buffer while a device is open, even a paused one, so the
// device is held only while the worm moves: checked each time the event loop goes to sleep,
// when whatever happened before has settled the game's phase. Ends with `context`.
void HoldSoundDeviceWhileMoving(SdlMixerLibrary& mixer, const Game& game, QObject& context);

} // namespace grelk
