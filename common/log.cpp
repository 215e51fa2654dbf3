/*
 * Defines the game's logging category; only warnings and above show by default.
 */
#include "common/log.h"

Q_LOGGING_CATEGORY(lcGame, "grelk.game", QtWarningMsg)
