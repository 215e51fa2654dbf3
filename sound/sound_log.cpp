/*
 * Defines the sound category, which shows only warnings and worse unless rules enable more.
 */
#include "sound/sound_log.h"

Q_LOGGING_CATEGORY(lcSound, "grelk.sound", QtWarningMsg)
