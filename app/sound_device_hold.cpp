#include "app/sound_device_hold.h"

#include "flow/game.h"
#include "sound/sdl_mixer_library.h"

#include <QAbstractEventDispatcher>

namespace grelk {

void HoldSoundDeviceWhileMoving(SdlMixerLibrary& mixer, const Game& game, QObject& context) {
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &context,
                     [&mixer, &game] { mixer.HoldOutput(game.Phase() == GamePhase::Running); });
}

} // namespace grelk
