/*
 * Holds the mixer's output open only while the phase is Running. Each burst of PhaseShown signals
 * is merged into one queued HoldOutput call, which reads the latest phase when it runs.
 */
#include "app/sound_device_hold.h"

#include "sound/sdl_mixer_library.h"
#include "ui/main_window.h"

#include <memory>

namespace grelk {

void HoldSoundDeviceWhileMoving(SdlMixerLibrary& mixer, MainWindow& window) {
    struct Pending {
        bool Moving = false;
        bool Queued = false;
    };
    auto pending = std::make_shared<Pending>();
    QObject::connect(&window, &MainWindow::PhaseShown, &window,
                     [&mixer, &window, pending](GamePhase phase) {
                         pending->Moving = phase == GamePhase::Running;
                         // A call already queued reads Moving when it runs, so a pause and its
                         // undoing within one pass of events give a single call.
                         if (pending->Queued) return;
                         pending->Queued = true;
                         QMetaObject::invokeMethod(
                             &window,
                             [&mixer, pending] {
                                 pending->Queued = false;
                                 mixer.HoldOutput(pending->Moving);
                             },
                             Qt::QueuedConnection);
                     });
}

} // namespace grelk
