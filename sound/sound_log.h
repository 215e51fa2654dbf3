#pragma once

#include <QLoggingCategory>

// Why the game is silent, for people diagnosing it; off unless
// QT_LOGGING_RULES="grelk.sound.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcSound)
